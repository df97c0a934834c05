// The stand-in for MyQQ's MyQQApi.DLL: the functions that the plug-in's features call.

#include "standin/host_function.h"
#include "standin/world.h"

using namespace standin;

HOST_FUNCTION(int) Api_OutPut(const char* text) {
    world().note(__func__, text);
    world().log(World::shown(text));
    return 1;
}

HOST_FUNCTION(int)
Api_SendMsgEx(const char* robot, int flag, int type, const char* group, const char* qq,
              const char* text, int option) {
    world().note(__func__, robot, flag, type, group, qq, text, option);
    world().send(World::shown(group), World::shown(text));
    return 1;
}

HOST_FUNCTION(const char*) Api_GetGroupList_A(const char* robot) {
    world().note(__func__, robot);
    std::string lines = "\r\n";  // An empty line is no group.
    for (const std::int64_t group : world().groups) lines += std::to_string(group) + "\r\n";
    return world().loses_group_list ? nullptr : answer(lines);
}

HOST_FUNCTION(const char*) Api_GetOnlineQQlist() {
    world().note(__func__);
    return answer(world().robot);
}

HOST_FUNCTION(int)
Api_HandleGroupEvent(const char* robot, const char* request, int decision, const char* reason,
                     int last) {
    world().note(__func__, robot, request, decision, reason, last);
    return 1;
}
