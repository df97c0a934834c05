// A list of groups, as the white list and every group set keep it: 123#456#, the newest in front.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/services.h"

namespace pelorin {

// No entry is empty, and none occurs twice.
class GroupList {
public:
    // From a stored value or from what the owner typed; the last "#" may be missing. An entry with
    // blanks around it or in full-width digits would never match a group, so those are put right.
    // A line break separates entries as "#" does.
    explicit GroupList(std::string_view text = {});

    bool holds(std::string_view group) const;
    const Texts& groups() const { return groups_; }
    bool empty() const { return groups_.empty(); }
    std::string value() const { return gbk::join_terminated(groups_, "#"); }
    std::string lines() const { return gbk::join_terminated(groups_, crlf); }

    GroupList followed_by(const GroupList& rest) const { return GroupList(value() + rest.value()); }
    GroupList without(const GroupList& others) const;
    GroupList reversed() const;

private:
    Texts groups_;
};

// A list in its place in the settings.
class StoredGroupList {
public:
    StoredGroupList(Services& services, Section section, const char* key)
        : services_(services), section_(std::move(section)), key_(key) {}

    // None if the file cannot be read. Of a value that is too long, only the whole entries.
    std::optional<GroupList> read() const;

    // One step from read to write. A list that cannot be read whole is never written back.
    Outcome change(const std::function<GroupList(const GroupList&)>& edit) const;
    // Puts those that are not there yet in front.
    Outcome add(const GroupList& groups) const;
    Outcome remove(const GroupList& groups) const;
    Outcome clear() const;

private:
    Services& services_;
    Section section_;
    const char* key_;
};

}  // namespace pelorin
