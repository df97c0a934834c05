// MyQQ: pictures, voices and files.
#pragma once

#include <vector>

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"

namespace pelorin {

class MyqqMedia : protected virtual HostLibrary {
public:
    std::string up_load_pic(Text robot, int number, Text text1, Text text2) const {
        return call<std::string>("Api_UpLoadPic", robot, number, text1, text2);
    }
    std::string up_load_pic_ex(Text robot, int number1, Text text, int number2) const {
        return call<std::string>("Api_UpLoadPicEx", robot, number1, text, number2);
    }
    std::string up_load_pic_ex_new(Text robot, int number1, Text text, int number2,
                                   int number3) const {
        return call<std::string>("Api_UpLoadPicExNew", robot, number1, text, number2, number3);
    }
    std::string get_pic_link(Text robot, int number, Text text1, Text text2) const {
        return call<std::string>("Api_GetPicLink", robot, number, text1, text2);
    }
    std::string group_guid_to_friend(Text text1, Text text2) const {
        return call<std::string>("Api_GroupGUIDToFriend", text1, text2);
    }
    std::string friend_guid_to_group(Text text1, Text text2) const {
        return call<std::string>("Api_FriendGUIDToGroup", text1, text2);
    }

    std::string up_load_voice(Text robot, Text voice) const {
        return call<std::string>("Api_UpLoadVoice", robot, voice);
    }
    std::string get_voice_link(Text robot, Text voice) const {
        return call<std::string>("Api_GetVoiceLink", robot, voice);
    }
    std::string mp3_to_amr(Text text1, Text text2) const {
        return call<std::string>("Api_Mp3ToAmr", text1, text2);
    }
    std::string wav_to_amr(Text text1, Text text2) const {
        return call<std::string>("Api_WavToAmr", text1, text2);
    }
    std::string silk_to_wav(Text text1, Text text2) const {
        return call<std::string>("Api_SilkToWav", text1, text2);
    }

    int up_load(Text text1, Text text2) const { return call<int>("Api_UpLoad", text1, text2); }
    int up_friend_file(Text robot, Text qq, Text file) const {
        return call<int>("Api_UpFriendFile", robot, qq, file);
    }
    int up_group_file(Text robot, Text group, Text file) const {
        return call<int>("Api_UpGroupFile", robot, group, file);
    }
    int up_group_temp_file(Text robot, Text group, Text text1, Text text2) const {
        return call<int>("Api_UpGroupTempFile", robot, group, text1, text2);
    }
    int file_group_to_group(Text robot, Text text1, Text text2, Text text3) const {
        return call<int>("Api_FileGroupToGroup", robot, text1, text2, text3);
    }
    int file_group_to_friend(Text robot, Text text1, Text text2, Text text3) const {
        return call<int>("Api_FileGroupToFriend", robot, text1, text2, text3);
    }
    std::string get_group_file_list(Text robot, Text group, Text text,
                                    std::vector<MyqqGroupFileRecord>& files) const;
    // The link alone, not the whole answer.
    std::string get_group_file_url(Text robot, Text group, Text text1, Text text2,
                                   Text text3) const;
};

}  // namespace pelorin
