// Routing to the API object of the host in use. Until a host has introduced itself, nothing is
// done.
#pragma once

#include <atomic>

#include "core/routing.h"
#include "hosts/dr/api.h"
#include "hosts/myqq/api.h"
#include "hosts/xiaolizi/api.h"

namespace pelorin {

enum class HostKind { none, xiaolizi, dr, myqq };

class HostRouting final : public Routing {
public:
    void log_line(const std::string& text) override;
    Texts robot_qq_list() override;
    Texts group_list(const std::string& robot) override;
    void send_group_message(const std::string& robot, const std::string& group,
                            const std::string& text) override;
    void set_receive_mode(const std::string& robot, const std::string& group,
                          ReceiveMode mode) override;
    void answer_invitation(const Invitation& invitation, bool agree) override;
    std::string card_message_code(const std::string& card) override;

    std::atomic<HostKind> host_kind = HostKind::none;
    XlzHostApi xlz_api_object;
    DrHostApi dr_api_object;
    MyqqHostApi myqq_api_object;
};

}  // namespace pelorin
