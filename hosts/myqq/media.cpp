// MyQQ: reading the answers about a group's files.
#include "hosts/myqq/media.h"

#include "hosts/myqq/parsing.h"

namespace pelorin {
namespace {

// The texts are read with keys in brackets, so that a long number keeps all its digits.
MyqqGroupFileRecord read_file(const MyqqJsonObject& file) {
    return {.type = read_int(file, "type"),
            .id = file.get_text("['id']"),
            .name = file.get_text("['name']"),
            .size = read_int64(file, "size"),
            .md5 = file.get_text("['md5']"),
            .sha = file.get_text("['sha']"),
            .download_times = read_int(file, "download_times"),
            .owner_uin = read_value(file, "owner_uin"),
            .owner_name = file.get_text("['owner_name']"),
            .create_time = read_value(file, "create_time")};
}

}  // namespace

std::string MyqqMedia::get_group_file_list(Text robot, Text group, Text text,
                                           std::vector<MyqqGroupFileRecord>& files) const {
    std::string answer = call<std::string>("Api_GetGroupFileList", robot, group, text);
    files = records_from_array(MyqqJsonObject(answer), "file_list", read_file);
    return answer;
}

std::string MyqqMedia::get_group_file_url(Text robot, Text group, Text text1, Text text2,
                                          Text text3) const {
    const std::string answer =
        call<std::string>("Api_GetGroupFileUrl", robot, group, text1, text2, text3);
    return MyqqJsonObject(answer).get_text("filelink");
}

}  // namespace pelorin
