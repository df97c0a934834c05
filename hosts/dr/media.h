// Dr: pictures, voices, videos and files.
#pragma once

#include "hosts/dr/records.h"
#include "hosts/host_library.h"

namespace pelorin {

class DrMedia : protected virtual HostLibrary {
public:
    // The number that ends a name is the message type that the upload is for; 2 is a group.
    std::string up_load_pic_1(Text robot, Text recipient, int number1, int number2,
                              ByteView picture) const {
        return call<std::string>("Api_UpLoadPic", robot, 1, recipient, number1, number2, picture);
    }
    std::string up_load_pic_2(Text robot, Text group, int number1, int number2,
                              ByteView picture) const {
        return call<std::string>("Api_UpLoadPic", robot, 2, group, number1, number2, picture);
    }
    std::string up_load_voice_1(Text robot, Text recipient, ByteView voice, int option) const {
        return up_load_voice(robot, 1, recipient, voice, option);
    }
    std::string up_load_voice_2(Text robot, Text group, ByteView voice, int option) const {
        return up_load_voice(robot, 2, group, voice, option);
    }
    std::string upload_video(Text robot, Text text1, Text text2, ByteView video) const {
        return call<std::string>("Api_UploadVideo", robot, text1, text2, video);
    }
    std::string upload_video_ex(Text robot, Text text1, Text text2, Text text3) const {
        return call<std::string>("Api_UploadVideoEx", robot, text1, text2, text3);
    }
    int up_load(Text text1, Text text2) const { return call<int>("Api_UpLoad", text1, text2); }

    std::string search_emoji(Text robot, Text query) const {
        return call<std::string>("Api_SearchEmoji", robot, query);
    }
    std::string pic_to_string(Text robot, Text text1, Text text2) const {
        return call<std::string>("Api_PicToString", robot, text1, text2);
    }

    int send_file(Text robot, int number, Text text1, Text text2) const {
        return call<int>("Api_SendFile", robot, number, text1, text2);
    }
    int get_grou_file_list(Text robot, Text group, Text text,
                           Ref<RecordArray<DrGroupFileRecord>> files) const {
        return call<int>("Api_GetGrouFileList", robot, group, text, files);
    }
    // A group file's download address.
    std::string get_grou_file_addr(Text robot, Text group, Text text1, Text text2) const {
        return call<std::string>("Api_GetGrouFileAddr", robot, group, text1, text2);
    }

private:
    std::string up_load_voice(Text robot, int type, Text recipient, ByteView voice,
                              int option) const {
        if (option == 0) return call<std::string>("Api_UpLoadVoice", robot, type, recipient, voice);
        return call<std::string>("Api_UpLoadVoice_Ex", robot, type, recipient, option, voice);
    }
};

}  // namespace pelorin
