// The records that Xiaolizi passes to a plug-in's exports. They and their texts stay the host's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pelorin {

#pragma pack(push, 4)

struct XlzGroupMessage {
    std::int64_t sender;
    std::int64_t robot;
    std::byte before_group[8];
    std::int64_t group;
    std::byte before_message[44];
    const char* message;
    std::byte rest[40];
};
static_assert(offsetof(XlzGroupMessage, group) == 24 && offsetof(XlzGroupMessage, message) == 76);
static_assert(sizeof(XlzGroupMessage) == 120);

struct XlzEventRecord {
    std::int64_t robot;
    std::int64_t group;
    std::byte before_subject[8];
    std::int64_t subject;
    std::int64_t request;
    std::byte before_type[20];
    std::int32_t type;
    std::byte rest[4];
};
static_assert(offsetof(XlzEventRecord, subject) == 24 && offsetof(XlzEventRecord, type) == 60);
static_assert(sizeof(XlzEventRecord) == 68);

struct XlzPluginMessage {
    const char* texts[4];
};
static_assert(sizeof(XlzPluginMessage) == 16);

#pragma pack(pop)

}  // namespace pelorin
