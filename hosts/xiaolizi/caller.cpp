#include "hosts/xiaolizi/caller.h"

#include "support/numbers.h"
#include "support/text.h"

namespace pelorin {

void XlzCaller::set_key_and_api(std::string key, std::string api_text) {
    auto replacement = std::make_shared<HandOver>(HandOver{std::move(key), std::move(api_text)});
    const std::scoped_lock lock(mutex_);
    hand_over_ = std::move(replacement);
}

std::shared_ptr<const XlzCaller::HandOver> XlzCaller::hand_over() const {
    const std::scoped_lock lock(mutex_);
    return hand_over_;
}

int XlzCaller::HandOver::address_of(std::string_view name) const {
    const std::string member = "\"" + std::string(name) + "\":";
    std::string value = text_between(api_text, member, ",");
    if (value.empty()) value = text_between(api_text, member, "}");
    // An address above 2 GiB may be written with or without a sign. What does not fit into 32 bits
    // either way is no address, and must not be called as the nearest one.
    const std::int64_t address = to_int64(value);
    return address >= INT32_MIN && address <= UINT32_MAX ? static_cast<int>(address) : 0;
}

std::uint64_t XlzCaller::HandOver::call(std::string_view name, std::span<const Word> words) const {
    const int address = address_of(name);
    return address == 0 ? 0 : x86_call(reinterpret_cast<const void*>(address), words).value;
}

}  // namespace pelorin
