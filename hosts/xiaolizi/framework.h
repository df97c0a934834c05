// Xiaolizi: the host program itself, its log and its accounts.
#pragma once

#include "hosts/xiaolizi/caller.h"

namespace pelorin {

class XlzFramework : public virtual XlzCaller {
public:
    std::string output_log(Text text, int text_colour = 0x008000,
                           int background_colour = 0xFFFFFF) const {
        return call<std::string>("输出日志", text, text_colour, background_colour);
    }
    std::string get_framework_qq() const { return call<std::string>("取框架QQ"); }
};

}  // namespace pelorin
