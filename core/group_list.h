// A list of groups, as the white list and every group set keep it: 123#456#, the newest in front.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/services.h"

namespace pelorin {

// No entry is empty, and none occurs twice.
class GroupList {
public:
    // From a stored value, whose last "#" may be missing.
    explicit GroupList(std::string_view value = {});
    // From what the owner typed. An entry with blanks around it or in full-width digits would never
    // match a group, so those are put right; a line break separates entries as "#" does.
    static GroupList typed(std::string_view text);

    // Whether a stored value holds the group, without building the list.
    static bool holds(std::string_view value, std::string_view group);

    const Texts& groups() const { return groups_; }
    bool empty() const { return groups_.empty(); }
    std::string value() const { return gbk::join_terminated(groups_, "#"); }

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

    // Of a value that is too long to be read whole, only the whole entries.
    GroupList read() const;
    // The entries as they are stored, each followed by CR LF.
    std::string lines() const;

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
