// All that the features ask of a host, whichever it is. Numbers travel as decimal texts.
// No operation reports a failure: a send that the host refuses looks like one that went out.
#pragma once

#include <string>

#include "support/gbk.h"

namespace pelorin {

// The numbers are the same for all hosts.
enum class ReceiveMode { assistant = 2, blocked = 3, quiet = 4 };

struct Invitation {
    std::string robot;
    std::string group;
    std::string qq;
    std::string request;
    int event_type = 0;
};

class Routing {
public:
    virtual ~Routing() = default;

    virtual void log_line(const std::string& text) = 0;
    // The robots that are logged in, and a robot's groups. No entry is empty.
    virtual Texts robot_qq_list() = 0;
    virtual Texts group_list(const std::string& robot) = 0;
    virtual void send_group_message(const std::string& robot, const std::string& group,
                                    const std::string& text) = 0;
    virtual void set_receive_mode(const std::string& robot, const std::string& group,
                                  ReceiveMode mode) = 0;
    virtual void answer_invitation(const Invitation& invitation, bool agree) = 0;
    // The code by which a card is sent; empty where the host builds none.
    virtual std::string card_message_code(const std::string& card) = 0;
};

}  // namespace pelorin
