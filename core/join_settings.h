// What the robot does about new groups: how it answers invitations, and how it receives the
// messages of a group that it has joined.
#pragma once

#include "core/command.h"

namespace pelorin {

void choose_receive_mode(const Command& command);
void reset_receive_mode(const Command& command);
void agree_to_invitations(const Command& command);
void refuse_invitations(const Command& command);
void ignore_invitations(const Command& command);

bool has_receive_mode(const Robot& robot);
bool ignores_invitations(const Robot& robot);

void apply_join_receive_mode(const Robot& robot, const std::string& group);
// A robot whose owner has made no choice refuses. One whose choice cannot be read gives no answer.
void answer_group_invitation(Services& services, const Invitation& invitation);

}  // namespace pelorin
