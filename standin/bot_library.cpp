// The stand-in for Dr's Bot.dll: the functions that the plug-in's features call.

#include "standin/host_function.h"
#include "standin/world.h"

using namespace standin;

HOST_FUNCTION(void) Api_OutPutLog(const char* text) {
    world().note(__func__, text);
    world().log(World::shown(text));
}

HOST_FUNCTION(const char*)
Api_SendMsg(const char* robot, int type, const char* group, const char* text) {
    world().note(__func__, robot, type, group, text);
    world().send(World::shown(group), World::shown(text));
    return nullptr;
}

HOST_FUNCTION(int) Api_GetGroupList(const char* robot, void** groups) {
    world().note(__func__, robot);
    return store_groups(groups, 16, 0);
}

HOST_FUNCTION(const char*) Api_GetOnLineList() {
    world().note(__func__);
    return answer(world().robot + "\r\n");
}

HOST_FUNCTION(int)
Api_HandleGroupEventEx(const char* robot, const char* group, const char* request, int decision,
                       int last) {
    world().note(__func__, robot, group, request, decision, last);
    return 1;
}
