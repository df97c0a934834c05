// Xiaolizi: the codes in square brackets that stand for cards, emoji and media in a message.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/text_code_parser.h"

namespace pelorin {

// The code with `fields` in front of its closing bracket. A text that has none, such as an error
// message from the host, stays as it is.
std::string with_code_fields(std::string code, std::string_view fields);

class XlzTextCodes : public virtual XlzCaller {
public:
    // A copy of the host's parser, or a plain one if the host has none.
    XlzTextCodeParser create_text_code_parser() const;
    // The host's code for a card, with the force-send switch put in.
    std::string build_card_message_code(Text card, int option = 0, bool force_send = false) const;
    std::string get_card_message_code(Text card) const {
        return call<std::string>("取卡片消息代码", card);
    }
    std::string sign_ark_message(Qq robot, Text message) const {
        return call<std::string>("ark消息签名", robot, message);
    }

    // Emoji and their ids

    std::string emoji_to_guild_emoji_id(Text emoji) const {
        return call<std::string>("Emoji转频道EmojiId", emoji);
    }
    std::string guild_emoji_id_to_emoji(Text emoji_id) const {
        return call<std::string>("频道EmojiId转Emoji", emoji_id);
    }
    std::string emoji_to_qzone_em_id(Text emoji) const {
        return call<std::string>("Emoji转QQ空间EmId", emoji);
    }
    std::string qzone_em_id_to_emoji(Text em_id) const {
        return call<std::string>("QQ空间EmId转Emoji", em_id);
    }
    std::string yellow_face_id_to_qzone_em_id(Text face_id) const {
        return call<std::string>("小黄豆Id转QQ空间EmId", face_id);
    }
    std::string qzone_em_id_to_yellow_face_id(Text em_id) const {
        return call<std::string>("QQ空间EmId转小黄豆Id", em_id);
    }
};

}  // namespace pelorin
