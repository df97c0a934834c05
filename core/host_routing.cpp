#include "core/host_routing.h"

#include "support/json_object.h"
#include "support/numbers.h"

namespace pelorin {
namespace {

constexpr int myqq_group_message = 2;

Texts without_empty(Texts entries) {
    std::erase(entries, "");
    return entries;
}

Texts logged_in_accounts(const std::string& answer) {
    JsonObject json;
    json.parse(answer);
    Texts accounts;
    json.member_names(accounts, "QQlist");
    std::erase_if(accounts, [&](const std::string& account) {
        return json.get_text("QQlist['" + account + "'].登录信息") != "登录成功";
    });
    return without_empty(std::move(accounts));
}

template <class Record, class Api, class Robot>
Texts group_numbers(const Api& api, const Robot& robot) {
    RecordArray<Record> records;
    api.get_group_list(robot, records);
    Texts groups;
    for (const HeapBlock<Record>& record : records.elements()) {
        if (record) groups.push_back(std::to_string(record->group_number));
    }
    return groups;
}

Texts group_codes(const MyqqHostApi& api, const std::string& robot) {
    std::vector<MyqqGroupRecord> records;
    api.get_group_list_a(robot, records);
    Texts groups;
    for (MyqqGroupRecord& record : records) groups.push_back(std::move(record.group_code));
    return without_empty(std::move(groups));
}

}  // namespace

void HostRouting::log_line(const std::string& text) {
    switch (host_kind) {
        case HostKind::none: break;
        case HostKind::xiaolizi: xlz_api_object.output_log(text); break;
        case HostKind::dr: dr_api_object.output_log(text); break;
        case HostKind::myqq: myqq_api_object.output(text); break;
    }
}

Texts HostRouting::robot_qq_list() {
    switch (host_kind) {
        case HostKind::none: break;
        case HostKind::xiaolizi: return logged_in_accounts(xlz_api_object.get_framework_qq());
        case HostKind::dr: return without_empty(gbk::split(dr_api_object.get_online_list(), crlf));
        case HostKind::myqq: return without_empty(gbk::split(myqq_api_object.get_qq_list(0), crlf));
    }
    return {};
}

Texts HostRouting::group_list(const std::string& robot) {
    switch (host_kind) {
        case HostKind::none: break;
        case HostKind::xiaolizi:
            return group_numbers<XlzGroupRecord>(xlz_api_object, to_int64(robot));
        case HostKind::dr: return group_numbers<DrGroupRecord>(dr_api_object, robot);
        case HostKind::myqq: return group_codes(myqq_api_object, robot);
    }
    return {};
}

void HostRouting::send_group_message(const std::string& robot, const std::string& group,
                                     const std::string& text) {
    switch (host_kind) {
        case HostKind::none: break;
        case HostKind::xiaolizi:
            xlz_api_object.send_group_message(to_int64(robot), to_int64(group), text);
            break;
        case HostKind::dr: dr_api_object.send_group_message(robot, group, text); break;
        case HostKind::myqq:
            myqq_api_object.send_message(robot, myqq_group_message, group, {}, text);
            break;
    }
}

void HostRouting::set_receive_mode(const std::string& robot, const std::string& group,
                                   ReceiveMode mode) {
    const auto state = static_cast<int>(mode);
    switch (host_kind) {
        case HostKind::none: break;
        case HostKind::xiaolizi:
            xlz_api_object.set_group_message_receive(to_int64(robot), to_int64(group), state);
            break;
        case HostKind::dr: dr_api_object.set_group_rece_state(robot, group, state); break;
        case HostKind::myqq: myqq_api_object.set_shielded_group(robot, group, state); break;
    }
}

void HostRouting::answer_invitation(const Invitation& invitation, bool agree) {
    const auto& [robot, group, qq, request, event_type] = invitation;
    switch (host_kind) {
        case HostKind::none: break;
        case HostKind::xiaolizi:
            xlz_api_object.handle_group_verification(to_int64(robot), to_int64(group), to_int64(qq),
                                                     to_int64(request), agree ? 11 : 12,
                                                     event_type);
            break;
        case HostKind::dr:
            dr_api_object.handle_group_event_ex(robot, group, request, agree ? 1 : 2, 1);
            break;
        case HostKind::myqq:
            myqq_api_object.handle_group_event(robot, request, agree ? 10 : 20, "", 0);
            break;
    }
}

// Only Xiaolizi builds such codes. Under the others its function list is empty, and so is the code.
std::string HostRouting::card_message_code(const std::string& card) {
    return xlz_api_object.build_card_message_code(card, 0);
}

}  // namespace pelorin
