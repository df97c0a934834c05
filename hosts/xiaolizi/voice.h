// Xiaolizi: voice messages, speech, and converting voice files.
#pragma once

#include "hosts/xiaolizi/framework.h"

namespace pelorin {

class XlzVoice : public virtual XlzFramework {
public:
    // The duration is not sent: it goes into the code that comes back.
    std::string upload_friend_voice(Qq robot, Qq friend_qq, int option, Text text, ByteView voice,
                                    int duration = 0) const {
        return with_duration(
            call<std::string>("上传好友语音", robot, friend_qq, option, text, voice), duration);
    }
    std::string upload_group_voice(Qq robot, GroupId group, int option, Text text, ByteView voice,
                                   int duration = 0) const {
        return with_duration(call<std::string>("上传群语音", robot, group, option, text, voice),
                             duration);
    }
    std::string get_group_voice_download_link(Qq robot, GroupId group, Text voice) const {
        return call<std::string>("取群聊语音下载链接", robot, group, voice);
    }
    std::string text_to_speech(Qq robot, Text text, Ref<HostBytes> speech) const {
        return call<std::string>("文字转语音", robot, text, speech);
    }
    std::string voice_to_text(Qq robot, Text text1, Text text2) const {
        return call<std::string>("语音转文字", robot, text1, text2);
    }

    // The converters run the tools in the host's folder main\corn and wait for them. Each gives the
    // converted file's bytes, or none when it fails, and reports to the host's log.
    Bytes silk_decode(const std::string& path) const;  // SILK or AMR to MP3.
    Bytes silk_encode(const std::string& path) const;
    Bytes amr_encode(const std::string& path) const;

private:
    static std::string with_duration(std::string code, int duration);
};

}  // namespace pelorin
