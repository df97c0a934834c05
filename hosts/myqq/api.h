// The whole interface of the MyQQ host: methods over the functions of its library, by subject.
#pragma once

#include <algorithm>
#include <vector>

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"
#include "support/gbk.h"

namespace pelorin {

class MyqqHostApi : protected virtual HostLibrary {
public:
    explicit MyqqHostApi(std::string library = "MyQQApi.DLL") : HostLibrary(std::move(library)) {}

    int output(Text text) const { return call<int>("Api_OutPut", text); }
    int send_message(Text robot, int type, Text group, Text qq, Text content, int option = 0,
                     int flag = 0, int kind = 0) const {
        flag = std::min(flag, 1);
        switch (kind) {
            case 1: return call<int>("Api_SendXml", robot, flag, type, group, qq, content, 0);
            case 2: return call<int>("Api_SendJson", robot, flag, type, group, qq, content);
            case 3: return call<int>("Api_SendLongMsg", robot, type, group, qq, content, flag);
            default:
                return call<int>("Api_SendMsgEx", robot, flag, type, group, qq, content, option);
        }
    }
    std::string get_qq_list(int type = 0) const {
        return call<std::string>(type == 1   ? "Api_GetQQList"
                                 : type == 2 ? "Api_GetOffLineList"
                                             : "Api_GetOnlineQQlist");
    }
    int handle_group_event(Text robot, Text request, int decision, Text reason, int last) const {
        return call<int>("Api_HandleGroupEvent", robot, request, decision, reason, last);
    }
    int set_shielded_group(Text robot, Text group, int state) const {
        return call<int>("Api_SetShieldedGroup", robot, group, state);
    }
    std::string get_group_list_a(Text robot, std::vector<MyqqGroupRecord>& groups) const {
        std::string answer = call<std::string>("Api_GetGroupList_A", robot);
        groups.clear();
        for (std::string& line : gbk::split(answer, crlf))
            groups.emplace_back().group_code = std::move(line);
        return answer;
    }
};

}  // namespace pelorin
