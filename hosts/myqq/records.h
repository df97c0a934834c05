// The records into which MyQQ's answers are parsed. The host never sees them.
// An int that tells whether something holds is 0 or 1.
#pragma once

#include <cstdint>
#include <string>

namespace pelorin {

struct MyqqFriendRecord {
    std::string uin;
    std::string name;
};

struct MyqqGroupRecord {
    std::string group_code;
    std::string group_name;
    std::string owner;
    int total_members = 0;
};

struct MyqqMemberRecord {
    std::string uin;
    std::string nick;
    std::int64_t join_time = 0;
    std::int64_t last_speak_time = 0;
    std::string card;
    int points = 0;
    int level = 0;
    int role = 0;
};

struct MyqqMemberInfoRecord {
    std::string uin;
    std::string qage;
    std::string card;
    std::string join_time;
    std::string last_speak_time;
    std::string gender;  // 男 when the host says 0, and 女 otherwise.
    int points = 0;
    int level = 0;
    int role = 0;
};

struct MyqqAdminLineRecord {
    std::string line;
};

struct MyqqAdminRecord {
    std::string uin;
    std::string nick;
    int is_owner = 0;
    int is_oper = 0;
};

struct MyqqMuteRecord {
    std::string uin;
    int is_manager = 0;
    int mute_time = 0;
};

// The three fields named _flag are 1 where the host says 0.
struct MyqqGroupSettingsRecord {
    int chat_allowed = 0;
    int discuss_allowed = 0;
    int invite_friend = 0;
    int search_flag = 0;
    int self_muted = 0;
    int self_mute_value = 0;
    int all_muted = 0;
    int file_flag = 0;
    int album_flag = 0;
};

struct MyqqNoticeRecord {
    std::string author;
    std::string title;
    std::string text;
    int from_inst = 0;
    std::string fid;
    std::string publish_time;
};

struct MyqqPhotoRecord {
    std::string filekey;
    std::string ctime;
    std::string burl;
    std::string murl;
    std::string surl;
    std::string ourl;
};

struct MyqqGroupFileRecord {
    int type = 0;
    std::string id;
    std::string name;
    std::int64_t size = 0;
    std::string md5;
    std::string sha;
    int download_times = 0;
    std::string owner_uin;
    std::string owner_name;
    std::string create_time;
};

struct MyqqBalanceRecord {
    std::string name;
    std::string card;
    std::string rmb;
};

struct MyqqLevelRecord {
    std::string qq;
    std::string level;
    std::string days;
    std::string need_days;
    std::string vip;
};

struct MyqqGiftRecord {
    std::string gift_id;
    std::string gift_name;
    int gift_count = 0;
};

}  // namespace pelorin
