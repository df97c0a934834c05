// Xiaolizi: the robot's friends and their categories.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzFriends : public virtual XlzCaller {
public:
    int get_friend_list(Qq robot, Ref<RecordArray<XlzFriendRecord>> friends) const {
        return call<int>("取好友列表", robot, friends);
    }
    bool query_friend_information(Qq robot, Qq friend_qq,
                                  Ref<HostRecord<XlzFriendRecord>> information) const {
        return call<bool>("查询好友信息", robot, friend_qq, information);
    }
    std::string get_friend_online_status(Qq robot, Qq friend_qq) const {
        return call<std::string>("取好友在线状态", robot, friend_qq);
    }
    std::string get_friend_expansion_profile(Qq robot, Qq friend_qq) const {
        return call<std::string>("取扩列资料", robot, friend_qq);
    }
    bool get_friend_diy_card_data(Qq robot, Qq friend_qq, Ref<HostText> card) const {
        return call<bool>("取好友Diy名片数据", robot, friend_qq, card);
    }
    bool get_friend_energy_value_and_qid(Qq robot, Qq friend_qq, Ref<int> energy = {},
                                         Ref<HostText> qid = {}) const {
        return call<bool>("取好友能量值与QID", robot, friend_qq, energy, qid);
    }

    // Adding and deleting

    std::string add_friend(Qq robot, Qq account, Text text1, Text text2) const {
        return call<std::string>("添加好友", robot, account, text1, text2);
    }
    std::string add_friend_get_verification_type(Qq robot, Qq account) const {
        return call<std::string>("添加好友_取验证类型", robot, account);
    }
    void handle_friend_verification(Qq robot, Qq account, std::int64_t request,
                                    int decision) const {
        call<void>("处理好友验证事件", robot, account, request, decision);
    }
    bool set_friend_verification_mode(Qq robot, int mode, Text text = {}) const {
        return call<bool>("置好友验证方式", robot, mode, text);
    }
    std::string delete_friend(Qq robot, Qq friend_qq) const {
        return call<std::string>("删除好友", robot, friend_qq);
    }

    // Settings for one friend

    bool change_friend_note(Qq robot, Qq friend_qq, Text note) const {
        return call<bool>("修改好友备注", robot, friend_qq, note);
    }
    std::string set_friend_blocked(Qq robot, Qq friend_qq, bool blocked) const {
        return call<std::string>("置屏蔽好友", robot, friend_qq, blocked);
    }
    std::string set_friend_special_care(Qq robot, Qq friend_qq, bool special_care) const {
        return call<std::string>("置特别关心好友", robot, friend_qq, special_care);
    }
    bool pin_private_chat(Qq robot, Qq friend_qq, bool pinned) const {
        return call<bool>("私聊置顶", robot, friend_qq, pinned);
    }

    // Categories

    std::string get_friend_category_list(Qq robot) const {
        return call<std::string>("取好友分组列表", robot);
    }
    int add_friend_category(Qq robot, Text name) const {
        return call<int>("新增好友分组", robot, name);
    }
    bool rename_friend_category(Qq robot, int category, Text name) const {
        return call<bool>("修改好友分组名", robot, category, name);
    }
    bool delete_friend_category(Qq robot, int category) const {
        return call<bool>("删除好友分组", robot, category);
    }
    bool move_friend_to_category(Qq robot, Qq friend_qq, int category) const {
        return call<bool>("移动好友分组", robot, friend_qq, category);
    }
};

}  // namespace pelorin
