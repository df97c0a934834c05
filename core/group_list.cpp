#include "core/group_list.h"

#include <algorithm>
#include <unordered_set>

#include "support/text.h"

namespace pelorin {

GroupList::GroupList(std::string_view text) {
    std::string plain = gbk::to_half_width(gbk::without_half_character(text));
    for (const char* line_end : {"\r", "\n"}) plain = gbk::replace_all(plain, line_end, "#");
    std::string value;
    for (const std::string_view entry : gbk::split_views(plain, "#")) {
        value.append(gbk::trim_white_space(entry)).append("#");
    }
    groups_ = gbk::split(dedupe_list(value, "#", true), "#");
    std::erase(groups_, "");
}

bool GroupList::holds(std::string_view group) const { return index_of_text(groups_, group) > 0; }

GroupList GroupList::without(const GroupList& others) const {
    const std::unordered_set<std::string_view> unwanted(others.groups_.begin(),
                                                        others.groups_.end());
    GroupList rest = *this;
    std::erase_if(rest.groups_, [&](const std::string& group) { return unwanted.contains(group); });
    return rest;
}

GroupList GroupList::reversed() const {
    GroupList list = *this;
    std::ranges::reverse(list.groups_);
    return list;
}

std::optional<GroupList> StoredGroupList::read() const {
    bool was_cut = false;
    const auto value = section_.read(key_, &was_cut);
    if (!value) return std::nullopt;
    // The first digits of a group's number are the number of another group.
    return GroupList(was_cut ? value->substr(0, gbk::find_last(*value, "#") + 1) : *value);
}

Outcome StoredGroupList::change(const std::function<GroupList(const GroupList&)>& edit) const {
    const std::scoped_lock lock(services_.change_mutex);
    bool was_cut = false;
    const auto value = section_.read(key_, &was_cut);
    if (!value) return Outcome::read_failed;
    if (was_cut) return Outcome::too_long;
    const GroupList before(*value);
    const GroupList after = edit(before);
    return after.groups() == before.groups() ? Outcome::unchanged
                                             : section_.write(key_, after.value());
}

Outcome StoredGroupList::add(const GroupList& groups) const {
    return change([&](const GroupList& list) { return groups.without(list).followed_by(list); });
}

Outcome StoredGroupList::remove(const GroupList& groups) const {
    return change([&](const GroupList& list) { return list.without(groups); });
}

Outcome StoredGroupList::clear() const {
    const std::scoped_lock lock(services_.change_mutex);
    const auto value = section_.read(key_);
    if (!value) return Outcome::read_failed;
    return value->empty() ? Outcome::unchanged : section_.erase(key_);
}

}  // namespace pelorin
