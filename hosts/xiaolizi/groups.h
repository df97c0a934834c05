// Xiaolizi: the robot's groups.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzGroups : public virtual XlzCaller {
public:
    int get_group_list(Qq robot, Ref<RecordArray<XlzGroupRecord>> groups) const {
        return call<int>("取群列表", robot, groups);
    }
    void handle_group_verification(Qq robot, GroupId group, Qq subject, std::int64_t request,
                                   int decision, int event_type, Text reason = {}) const {
        call<void>("处理群验证事件", robot, group, subject, request, decision, event_type, reason);
    }
    bool set_group_message_receive(Qq robot, GroupId group, int state) const {
        return call<bool>("置群消息接收", robot, group, state);
    }
};

}  // namespace pelorin
