// MyQQ: choosing among the PsKey functions.
#include "hosts/myqq/keys.h"

#include <iterator>

namespace pelorin {

std::string MyqqKeys::get_pskey(Text robot, int index) const {
    static constexpr const char* functions[] = {
        "Api_GetGroupPsKey",  "Api_GetZonePsKey",  "Api_GetBlogPsKey",   "Api_GetClassRoomPsKey",
        "Api_GetTenPayPsKey", "Api_GetJuBaoPsKey", "Api_GetQQInfoPsKey", "Api_GetQQVIPPsKey",
    };
    if (index < 0 || index >= std::ssize(functions)) return {};
    return call<std::string>(functions[index], robot);
}

}  // namespace pelorin
