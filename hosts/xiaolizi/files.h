// Xiaolizi: the files, folders and albums of groups, and files sent to friends.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzFiles : public virtual XlzCaller {
public:
    std::string get_group_file_list(Qq robot, GroupId group, Text text,
                                    Ref<RecordArray<XlzGroupFileRecord>> files) const {
        return call<std::string>("取群文件列表", robot, group, text, files);
    }
    std::string get_group_file_total(Qq robot, GroupId group, Ref<std::int64_t> value1,
                                     Ref<std::int64_t> value2) const {
        return call<std::string>("取群文件总数", robot, group, value1, value2);
    }
    std::string get_group_file_storage_usage(Qq robot, GroupId group, Ref<std::int64_t> value1,
                                             Ref<std::int64_t> value2) const {
        return call<std::string>("取群文件内存利用状态", robot, group, value1, value2);
    }
    std::string get_group_file_download_address(Qq robot, GroupId group, Text text1,
                                                Text text2) const {
        return call<std::string>("取群文件下载地址", robot, group, text1, text2);
    }
    std::string upload_group_file(Qq robot, GroupId group, Text file, Text text = {}) const {
        return call<std::string>("上传群文件", robot, group, file, text);
    }
    std::string upload_group_file_s(Qq robot, GroupId group, Text file, Text text = {},
                                    int option = 0) const {
        return call<std::string>("上传群文件s", robot, group, file, text, option);
    }
    std::string upload_group_temporary_file_s(Qq robot, std::int64_t value1, std::int64_t value2,
                                              std::int64_t value3, Text file, int option = 0,
                                              Ref<std::int64_t> value4 = {},
                                              Ref<int> number = {}) const {
        return call<std::string>("上传群临时文件s", robot, value1, value2, value3, file, option,
                                 value4, number);
    }
    std::string move_group_file(Qq robot, GroupId group, Text file, Text text1 = {},
                                Text text2 = {}) const {
        return call<std::string>("移动群文件", robot, group, file, text1, text2);
    }
    std::string delete_group_file(Qq robot, GroupId group, Text file, Text text = {}) const {
        return call<std::string>("删除群文件", robot, group, file, text);
    }
    std::string save_file_to_weiyun(Qq robot, std::int64_t value, Text file) const {
        return call<std::string>("保存文件到微云", robot, value, file);
    }
    bool forward_group_file_to_group(Qq robot, std::int64_t value1, std::int64_t value2,
                                     Text file) const {
        return call<bool>("群文件转发至群", robot, value1, value2, file);
    }
    bool forward_group_file_to_friend(Qq robot, std::int64_t value1, std::int64_t value2,
                                      Text text1, Text text2, std::int64_t value3,
                                      Ref<int> number1 = {}, Ref<std::int64_t> value4 = {},
                                      Ref<int> number2 = {}) const {
        return call<bool>("群文件转发至好友", robot, value1, value2, text1, text2, value3, number1,
                          value4, number2);
    }

    // Group folders

    std::string create_group_folder(Qq robot, GroupId group, Text name) const {
        return call<std::string>("创建群文件夹", robot, group, name);
    }
    std::string rename_group_folder(Qq robot, GroupId group, Text text1, Text text2) const {
        return call<std::string>("重命名群文件夹", robot, group, text1, text2);
    }
    std::string delete_group_folder(Qq robot, GroupId group, Text folder) const {
        return call<std::string>("删除群文件夹", robot, group, folder);
    }

    // Group albums

    std::string get_group_album_list(Qq robot, GroupId group) const {
        return call<std::string>("取群相册列表", robot, group);
    }
    std::string create_group_album(Qq robot, GroupId group, Text text1, Text text2) const {
        return call<std::string>("创建群相册", robot, group, text1, text2);
    }
    std::string change_group_album_information(Qq robot, GroupId group, Text text1, Text text2,
                                               Text text3, bool flag = false) const {
        return call<std::string>("修改群相册信息", robot, group, text1, text2, text3, flag);
    }
    std::string delete_group_album(Qq robot, GroupId group, Text album) const {
        return call<std::string>("删除群相册", robot, group, album);
    }
    std::string get_group_album_photo_list(Qq robot, GroupId group, Text album, int number) const {
        return call<std::string>("取群相册照片列表", robot, group, album, number);
    }
    std::string delete_group_album_photo(Qq robot, GroupId group, Text text1, Text text2) const {
        return call<std::string>("删除群相册照片", robot, group, text1, text2);
    }

    // Friends' files

    std::string upload_friend_file_s(Qq robot, Qq friend_qq, Text file, int option = 0,
                                     Ref<std::int64_t> value = {}, Ref<int> number = {}) const {
        return call<std::string>("上传好友文件s", robot, friend_qq, file, option, value, number);
    }
    std::string get_friend_file_download_address(Qq robot, Text text1, Text text2) const {
        return call<std::string>("取好友文件下载地址", robot, text1, text2);
    }
    bool forward_friend_file_to_friend(Qq robot, std::int64_t value1, Text text1, Text text2,
                                       std::int64_t value2, Ref<int> number1 = {},
                                       Ref<std::int64_t> value3 = {}, Ref<int> number2 = {}) const {
        return call<bool>("好友文件转发至好友", robot, value1, text1, text2, value2, number1,
                          value3, number2);
    }
};

}  // namespace pelorin
