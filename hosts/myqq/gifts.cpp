// MyQQ: reading the answers about gifts.
#include "hosts/myqq/gifts.h"

#include "hosts/myqq/parsing.h"

namespace pelorin {
namespace {

MyqqGiftRecord read_gift(const MyqqJsonObject& gift) {
    return {.gift_id = read_value(gift, "GiftId"),
            .gift_name = gift.get_text("GiftName"),
            .gift_count = read_int(gift, "GiftNum")};
}

}  // namespace

std::string MyqqGifts::check_gift(Text robot, std::vector<MyqqGiftRecord>& gifts) const {
    std::string answer = call<std::string>("Api_CheckGift", robot);
    gifts = records_from_array(MyqqJsonObject(answer), "data.pkgList.giftInfo", read_gift);
    return answer;
}

std::string MyqqGifts::take_gift(Text robot, MyqqGiftRecord& gift) const {
    std::string answer = call<std::string>("Api_TakeGift", robot);
    gift.gift_name = MyqqJsonObject(answer).get_text("Data.op[0].packet[0].name");
    return answer;
}

}  // namespace pelorin
