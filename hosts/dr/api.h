// The whole interface of the Dr host: one method per function of its library, gathered by subject.
#pragma once

#include "hosts/dr/records.h"
#include "hosts/host_library.h"

namespace pelorin {

class DrHostApi : protected virtual HostLibrary {
public:
    explicit DrHostApi(std::string library = "Bot.dll") : HostLibrary(std::move(library)) {}

    void output_log(Text text) const { call<void>("Api_OutPutLog", text); }
    std::string send_group_message(Text robot, Text group, Text content) const {
        return call<std::string>("Api_SendMsg", robot, 2, group, content);
    }
    int get_group_list(Text robot, Ref<RecordArray<DrGroupRecord>> groups) const {
        return call<int>("Api_GetGroupList", robot, groups);
    }
    std::string get_online_list() const { return call<std::string>("Api_GetOnLineList"); }
    int handle_group_event_ex(Text robot, Text group, Text request, int decision, int last) const {
        return call<int>("Api_HandleGroupEventEx", robot, group, request, decision, last);
    }
    int set_group_rece_state(Text robot, Text group, int state) const {
        return call<int>("Api_SetGroupReceState", robot, group, state);
    }
};

}  // namespace pelorin
