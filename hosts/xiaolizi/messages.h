// Xiaolizi: sending messages, and the codes that they carry.
#pragma once

#include "hosts/xiaolizi/caller.h"

namespace pelorin {

class XlzMessages : public virtual XlzCaller {
public:
    std::string send_group_message(Qq robot, GroupId group, Text content, bool flag = false) const {
        return call<std::string>("发送群消息", robot, group, content, flag);
    }
    // The host's code for a card, with the force-send switch put in.
    std::string build_card_message_code(Text card, int option = 0, bool force_send = false) const;
};

}  // namespace pelorin
