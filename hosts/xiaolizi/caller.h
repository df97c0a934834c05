// How the Xiaolizi host is called. It hands over a list of its functions with their addresses, and
// a key that goes first in every call. A function that the list lacks is not called: its method
// gives the empty text, false or 0, and leaves its by-reference arguments alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hosts/call.h"
#include "support/mutex.h"

namespace pelorin {

using Qq = std::int64_t;
using GroupId = std::int64_t;
using DiscussionId = std::int64_t;
using GuildId = std::int64_t;
using ChannelId = std::int64_t;  // A channel lies within a guild.

class XlzCaller {
public:
    XlzCaller() = default;
    XlzCaller(const XlzCaller& other) : hand_over_(other.hand_over()) {}
    XlzCaller& operator=(const XlzCaller&) = delete;

    // Safe while other threads are calling: a call under way keeps the texts that it began with.
    void set_key_and_api(std::string key, std::string api_text);

    // 0 when the list does not hold the name.
    int api_address(std::string_view name) const { return hand_over()->address_of(name); }

protected:
    template <class Result, class... Values>
    Result call(std::string_view name, const Values&... values) const {
        const auto host = hand_over();
        const Arguments<1 + sizeof...(Values)> arguments(NullText::becomes_empty, Text(host->key),
                                                         values...);
        return result_as<Result>(host->call(name, arguments.words()));
    }

private:
    struct HandOver {
        int address_of(std::string_view name) const;
        std::uint64_t call(std::string_view name, std::span<const Word> words) const;

        std::string key;
        std::string api_text;
    };

    std::shared_ptr<const HandOver> hand_over() const;

    mutable Mutex mutex_;
    std::shared_ptr<const HandOver> hand_over_ = std::make_shared<HandOver>();
};

}  // namespace pelorin
