#include "core/join_settings.h"

namespace pelorin {
namespace {

constexpr char agree[] = "同意";
constexpr char refuse[] = "拒绝";
constexpr char ignore[] = "忽略";

constexpr std::pair<std::string_view, ReceiveMode> receive_modes[] = {
    {"免打扰", ReceiveMode::quiet},
    {"群助手", ReceiveMode::assistant},
    {"屏蔽群", ReceiveMode::blocked},
};

void store(const Command& command, const char* key, const std::string& value,
           const std::string& reply) {
    command.report(command.robot.settings.join().write(key, value), reply);
}

}  // namespace

void choose_receive_mode(const Command& command) {
    const std::string mode = command.after("开启进群");
    store(command, keys::receive_mode, mode, "开启成功，\r\n进群后群消息类型为：" + mode);
}

void reset_receive_mode(const Command& command) {
    store(command, keys::receive_mode, "", "关闭成功，\r\n已恢复默认群消息类型：接收消息并提醒");
}

void agree_to_invitations(const Command& command) {
    store(command, keys::invitation_choice, agree, "开启成功，\r\n接收到邀请进群事件自动同意进群");
}

void refuse_invitations(const Command& command) {
    store(command, keys::invitation_choice, refuse, "开启成功，\r\n接收到邀请进群事件自动拒绝进群");
}

void ignore_invitations(const Command& command) {
    store(command, keys::invitation_choice, ignore,
          "关闭成功，\r\n接收到邀请进群事件自动忽略，需手动处理");
}

bool has_receive_mode(const Robot& robot) {
    return !robot.settings.join().read(keys::receive_mode).value_or("").empty();
}

bool ignores_invitations(const Robot& robot) {
    return robot.settings.join().read(keys::invitation_choice).value_or(ignore) == ignore;
}

void apply_join_receive_mode(const Robot& robot, const std::string& group) {
    const std::string chosen = robot.settings.join().read(keys::receive_mode).value_or("");
    for (const auto& [word, mode] : receive_modes) {
        if (chosen == word) robot.services.routing.set_receive_mode(robot.qq, group, mode);
    }
}

void answer_group_invitation(Services& services, const Invitation& invitation) {
    const Robot robot(services, invitation.robot);
    const std::string choice = robot.settings.join().read(keys::invitation_choice).value_or(ignore);
    if (choice != ignore) services.routing.answer_invitation(invitation, choice == agree);
}

}  // namespace pelorin
