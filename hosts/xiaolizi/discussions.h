// Xiaolizi: discussion groups, with their members, messages and files.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzDiscussions : public virtual XlzCaller {
public:
    int get_discussion_group_list(Qq robot,
                                  Ref<RecordArray<XlzDiscussionGroupRecord>> discussions) const {
        return call<int>("取讨论组列表", robot, discussions);
    }
    std::string get_discussion_group_name_from_cache(Text discussion) const {
        return call<std::string>("取讨论组名称_从缓存", discussion);
    }
    bool change_discussion_group_name(Qq robot, DiscussionId discussion, Text name) const {
        return call<bool>("修改讨论组名称", robot, discussion, name);
    }
    bool quit_discussion_group(Qq robot, DiscussionId discussion) const {
        return call<bool>("退出讨论组", robot, discussion);
    }

    // Members

    int get_discussion_group_member_list(
        Qq robot, DiscussionId discussion,
        Ref<RecordArray<XlzDiscussionMemberRecord>> members) const {
        return call<int>("取讨论组成员列表", robot, discussion, members);
    }
    bool invite_friends_to_discussion_group_batch(Qq robot, DiscussionId discussion,
                                                  Ref<Int64Array> friends,
                                                  std::int64_t value = 0) const {
        return call<bool>("邀请好友加入讨论组_批量", robot, discussion, friends, value);
    }
    bool remove_discussion_group_member(Qq robot, DiscussionId discussion, Qq member) const {
        return call<bool>("删除讨论组成员", robot, discussion, member);
    }

    // Messages

    std::string send_discussion_group_message(Qq robot, DiscussionId discussion,
                                              Text content) const {
        return call<std::string>("发送讨论组消息", robot, discussion, content);
    }
    std::string send_discussion_group_json_message(Qq robot, DiscussionId discussion,
                                                   Text json) const {
        return call<std::string>("发送讨论组json消息", robot, discussion, json);
    }
    std::string send_discussion_group_xml_message(Qq robot, DiscussionId discussion,
                                                  Text xml) const {
        return call<std::string>("发送讨论组xml消息", robot, discussion, xml);
    }
    std::string send_discussion_group_temporary_message(Qq robot, DiscussionId discussion,
                                                        Qq member, Text content,
                                                        Ref<std::int64_t> value = {},
                                                        Ref<int> number = {}) const {
        return call<std::string>("发送讨论组临时消息", robot, discussion, member, content, value,
                                 number);
    }
    std::string merge_forward_to_discussion_group(
        Qq robot, DiscussionId discussion, Ref<RecordArray<XlzForwardedMessageRecord>> messages,
        Text text = {}) const {
        return call<std::string>("消息合并转发至讨论组", robot, discussion, messages, text);
    }
    bool recall_discussion_group_message(Qq robot, DiscussionId discussion, std::int64_t value,
                                         int number) const {
        return call<bool>("撤回消息_讨论组", robot, discussion, value, number);
    }

    // Files

    std::string get_discussion_group_file_download_address(Qq robot, DiscussionId discussion,
                                                           Text text1, Text text2) const {
        return call<std::string>("取讨论组文件下载地址", robot, discussion, text1, text2);
    }
    bool forward_discussion_group_file_to_group(Qq robot, std::int64_t value1, std::int64_t value2,
                                                Text text1, Text text2, std::int64_t value3) const {
        return call<bool>("讨论组文件转发至群", robot, value1, value2, text1, text2, value3);
    }
    bool forward_discussion_group_file_to_friend(Qq robot, std::int64_t value1, std::int64_t value2,
                                                 Text text1, Text text2, std::int64_t value3,
                                                 Ref<int> number1 = {},
                                                 Ref<std::int64_t> value4 = {},
                                                 Ref<int> number2 = {}) const {
        return call<bool>("讨论组文件转发至好友", robot, value1, value2, text1, text2, value3,
                          number1, value4, number2);
    }
};

}  // namespace pelorin
