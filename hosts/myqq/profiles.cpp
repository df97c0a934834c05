// MyQQ: reading a QQ's level and photo wall.
#include "hosts/myqq/profiles.h"

#include "hosts/myqq/parsing.h"

namespace pelorin {
namespace {

MyqqPhotoRecord read_photo(const MyqqJsonObject& photo) {
    return {.filekey = photo.get_text("filekey"),
            .ctime = read_value(photo, "ctime"),
            .burl = photo.get_text("burl"),
            .murl = photo.get_text("murl"),
            .surl = photo.get_text("surl"),
            .ourl = photo.get_text("ourl")};
}

}  // namespace

std::string MyqqProfiles::get_qq_level_info(Text robot, Text text, MyqqLevelRecord& level) const {
    const MyqqJsonObject json(call<std::string>("Api_GetQQLevelInfo", robot, text));
    level = {.qq = json.get_text("QQ"),
             .level = json.get_text("Level"),
             .days = json.get_text("Days"),
             .need_days = json.get_text("NeedDays"),
             .vip = json.get_text("Vip")};
    return json.to_text();
}

std::string MyqqProfiles::get_photo_wall(Text robot, Text text,
                                         std::vector<MyqqPhotoRecord>& photos) const {
    std::string answer = call<std::string>("Api_GetPhotoWall", robot, text);
    photos = records_from_array(MyqqJsonObject(answer), "data.photo_list", read_photo);
    return answer;
}

}  // namespace pelorin
