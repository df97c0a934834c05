// MyQQ: gifts.
#pragma once

#include <vector>

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"

namespace pelorin {

class MyqqGifts : protected virtual HostLibrary {
public:
    std::string check_gift(Text robot, std::vector<MyqqGiftRecord>& gifts) const;
    // Sets `gift_name` and leaves the other fields alone.
    std::string take_gift(Text robot, MyqqGiftRecord& gift) const;
    int give_gift(Text robot, Text text1, Text text2, Text text3, int number) const {
        return call<int>("Api_GiveGift", robot, text1, text2, text3, number);
    }
};

}  // namespace pelorin
