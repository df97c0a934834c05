// The records that Dr's functions fill.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts/variables.h"

namespace pelorin {

struct DrGroupRecord {
    std::int64_t group_number;
    HostText texts[2];
};
static_assert(offsetof(DrGroupRecord, texts) == 8 && sizeof(DrGroupRecord) == 16);

struct DrAdminRecord : OpaqueRecord {};
struct DrDisplayInfoRecord : OpaqueRecord {};
struct DrFriendRecord : OpaqueRecord {};
struct DrGroupFileRecord : OpaqueRecord {};
struct DrGroupProninfoRecord : OpaqueRecord {};
struct DrMemberRecord : OpaqueRecord {};
struct DrMemberInfoRecord : OpaqueRecord {};
struct DrMemberSimpleInfoRecord : OpaqueRecord {};
struct DrVoteRecord : OpaqueRecord {};

// An account's status text, taken apart on our side: the host never sees this record.
struct DrStatusRecord {
    std::string account_text;
    std::string state_text;
    std::string online_text;
    std::string received_text;
    std::string sent_text;
};

}  // namespace pelorin
