#include "core/events.h"

#include <optional>

#include "core/intake.h"
#include "core/join_settings.h"

namespace pelorin {
namespace {

enum XlzEvent {
    xlz_invited = 1,
    xlz_member_joined = 2,
    xlz_subject_joined = 25,
    xlz_logged_in = 31
};
enum DrEvent { dr_group_message = 82, dr_invited = 214, dr_logged_in = 12002 };
enum MyqqEvent {
    myqq_group_message = 2,
    myqq_other_group_message = 3,
    myqq_invited = 214,
    myqq_logged_in = 11001,
    myqq_loaded = 12000,
    myqq_enabled = 12001,
    myqq_disabled = 12002,
    myqq_menu_clicked = 12003,
};

// An event that reads the settings may wait for a file, so it is a visit as a command is.
void on_invitation(Plugin& plugin, const LibraryEvent& event) {
    const ModuleKeeper::Visit visit(plugin.keeper);
    answer_group_invitation(plugin.services, {.robot = event.robot.or_empty(),
                                              .group = event.source.or_empty(),
                                              .qq = event.active.or_empty(),
                                              .request = event.request.or_empty()});
}

void on_log_in(Services& services, std::string robot) {
    Robot(services, std::move(robot)).settings.ensure_robot_directory();
}

void on_menu_click_myqq(Routing& routing, int subtype) {
    switch (subtype) {
        case 1: return routing.log_line("本插件被用户左键单击");
        case 2: return routing.log_line("本插件被用户右键单击");
        case 3: return routing.log_line("本插件被用户左键双击");
    }
}

}  // namespace

// The subject's settings are asked first. For a join, that is how one of our robots is told from
// any other new member.
void on_event_xlz(Plugin& plugin, XlzEventRecord event) {
    std::optional<ModuleKeeper::Visit> visit;
    if (event.type == xlz_invited || event.type == xlz_member_joined ||
        event.type == xlz_subject_joined) {
        visit.emplace(plugin.keeper);
    }
    Services& services = plugin.services;
    const std::string robot = std::to_string(event.robot);
    const std::string group = std::to_string(event.group);
    const std::string subject = std::to_string(event.subject);
    switch (event.type) {
        case xlz_invited:
            if (ignores_invitations({services, subject})) return;
            return answer_group_invitation(
                services, {robot, group, subject, std::to_string(event.request), xlz_invited});
        case xlz_member_joined:
            if (!has_receive_mode({services, subject})) return;
            return apply_join_receive_mode({services, robot}, group);
        case xlz_subject_joined: return apply_join_receive_mode({services, subject}, group);
        case xlz_logged_in: return on_log_in(services, robot);
    }
}

void on_event_dr(Plugin& plugin, const LibraryEvent& event) {
    switch (event.type) {
        case dr_group_message: return on_group_message(plugin.services, plugin.keeper, event);
        case dr_invited: return on_invitation(plugin, event);
        case dr_logged_in: return on_log_in(plugin.services, event.active.or_empty());
    }
}

int on_event_myqq(Plugin& plugin, const LibraryEvent& event) {
    switch (event.type) {
        case myqq_group_message:
        case myqq_other_group_message:
            on_group_message(plugin.services, plugin.keeper, event);
            break;
        case myqq_invited: on_invitation(plugin, event); break;
        case myqq_logged_in: on_log_in(plugin.services, event.active.or_empty()); break;
        case myqq_enabled: plugin.start_plugin(); break;
        case myqq_disabled: plugin.stop_plugin(); break;
        case myqq_menu_clicked: on_menu_click_myqq(plugin.routing, event.subtype); break;
    }
    return event.type >= myqq_loaded && event.type <= myqq_menu_clicked ? myqq_plugin_result
                                                                        : myqq_result;
}

}  // namespace pelorin
