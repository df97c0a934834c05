#include "support/encodings.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "support/gbk.h"

namespace pelorin {
namespace {

struct ConverterCloser {
    void operator()(iconv_t converter) const { iconv_close(converter); }
};

enum class CutOffEnd { rejects_all, is_dropped };

template <class Output, class Input>
Output convert(const char* source, const char* target, Input input,
               CutOffEnd cut_off_end = CutOffEnd::rejects_all) {
    if (input.empty()) return {};
    const iconv_t opened = iconv_open(target, source);
    if (opened == reinterpret_cast<iconv_t>(-1)) return {};
    const std::unique_ptr<void, ConverterCloser> converter(opened);

    const char* in = reinterpret_cast<const char*>(input.data());
    std::size_t in_left = input.size();
    Output output;
    while (in_left > 0) {
        const std::size_t written = output.size();
        std::size_t out_left = 2 * in_left + 4;
        output.resize(written + out_left);
        char* out = reinterpret_cast<char*>(output.data()) + written;
        const bool stopped =
            iconv(converter.get(), &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1);
        const int reason = errno;
        output.resize(output.size() - out_left);
        if (!stopped || reason == E2BIG) continue;
        if (reason == EINVAL && cut_off_end == CutOffEnd::is_dropped) break;
        return {};
    }
    return output;
}

// Code page 936 has the euro sign at 80, which GB18030 lacks. Where GB18030 has it, the code page
// has a private character, so both are moved on the way in and moved back on the way out.
constexpr char host_euro[] = "\x80";
constexpr char gb18030_euro[] = "\xA2\xE3";
constexpr char gb18030_private[] = "\x83\x36\xC7\x39";  // U+E76C

std::string from_host_bytes(std::string_view text) {
    return gbk::replace_all(gbk::replace_all(text, gb18030_euro, gb18030_private), host_euro,
                            gb18030_euro);
}

std::string to_host_bytes(std::string_view text) {
    return gbk::replace_all(gbk::replace_all(text, gb18030_euro, host_euro), gb18030_private,
                            gb18030_euro);
}

}  // namespace

Bytes gb18030_to_utf16be(std::string_view text) {
    return convert<Bytes>("GB18030", "UTF-16BE//IGNORE", from_host_bytes(text));
}

Bytes whole_characters_to_utf16be(std::string_view text) {
    return convert<Bytes>("GB18030", "UTF-16BE//IGNORE", from_host_bytes(text),
                          CutOffEnd::is_dropped);
}

Bytes utf16be_to_utf8(ByteView utf16be) { return convert<Bytes>("UTF-16BE", "UTF-8", utf16be); }

Bytes utf8_to_utf16be(ByteView utf8) { return convert<Bytes>("UTF-8", "UTF-16BE", utf8); }

std::string utf16be_to_gb18030(ByteView utf16be) {
    return to_host_bytes(convert<std::string>("UTF-16BE", "GB18030//IGNORE", utf16be).c_str());
}

std::string gb18030_to_utf8(std::string_view text) {
    return convert<std::string>("GB18030", "UTF-8//IGNORE", from_host_bytes(text));
}

std::string utf8_to_gb18030(std::string_view utf8) {
    std::string text = convert<std::string>("UTF-8", "GB18030//IGNORE", utf8);
    std::erase(text, '\0');
    return to_host_bytes(text);
}

}  // namespace pelorin
