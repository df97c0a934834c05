// The records that Xiaolizi's functions fill or take.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hosts/variables.h"

namespace pelorin {

// The one record whose layout the plug-in knows in part. The host's block may be longer.
struct XlzGroupRecord {
    std::byte before_number[8];
    std::int64_t group_number;
    std::byte before_texts[192];
    HostText texts[2];
};
static_assert(offsetof(XlzGroupRecord, group_number) == 8);
static_assert(offsetof(XlzGroupRecord, texts) == 208 && sizeof(XlzGroupRecord) == 216);

// The others are only ever passed on. Each is a type of its own, so that none can be handed to a
// function that expects another.

// Accounts, friends and messages
struct XlzFriendRecord : OpaqueRecord {};
struct XlzProfileDisplayRecord : OpaqueRecord {};
struct XlzLoginDeviceInfoRecord : OpaqueRecord {};
struct XlzSubscriptionAccountRecord : OpaqueRecord {};
struct XlzForwardedMessageRecord : OpaqueRecord {};

// Groups and discussion groups
struct XlzGroupInfoRecord : OpaqueRecord {};
struct XlzGroupMemberRecord : OpaqueRecord {};
struct XlzGroupMemberInfoRecord : OpaqueRecord {};
struct XlzMemberBriefRecord : OpaqueRecord {};
struct XlzBatchRemovalRecord : OpaqueRecord {};
struct XlzGroupFileRecord : OpaqueRecord {};
struct XlzGroupAppRecord : OpaqueRecord {};
struct XlzDiscussionGroupRecord : OpaqueRecord {};
struct XlzDiscussionMemberRecord : OpaqueRecord {};

// Money
struct XlzWalletInfoRecord : OpaqueRecord {};
struct XlzOrderDetailRecord : OpaqueRecord {};
struct XlzPayVerifyRecord : OpaqueRecord {};
struct XlzRedPacketRecord : OpaqueRecord {};
struct XlzGroupCollectionRecord : OpaqueRecord {};
struct XlzCollectionStatusRecord : OpaqueRecord {};

// Guilds
struct XlzGuildSearchRecord : OpaqueRecord {};
struct XlzGuildInfoRecord : OpaqueRecord {};
struct XlzGuildMemberRecord : OpaqueRecord {};
struct XlzGuildUserInfoRecord : OpaqueRecord {};
struct XlzGuildUserProfileRecord : OpaqueRecord {};
struct XlzGuildRoleRecord : OpaqueRecord {};
struct XlzMemberRoleRecord : OpaqueRecord {};
struct XlzRoleMemberRecord : OpaqueRecord {};
struct XlzChannelRecord : OpaqueRecord {};
struct XlzChannelCategoryRecord : OpaqueRecord {};
struct XlzTopicPostRecord : OpaqueRecord {};
struct XlzScheduleRecord : OpaqueRecord {};

}  // namespace pelorin
