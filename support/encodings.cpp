#include "support/encodings.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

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

std::string up_to_nul(const std::string& text) { return text.c_str(); }

}  // namespace

Bytes gb18030_to_utf16be(std::string_view text) {
    return convert<Bytes>("GB18030", "UTF-16BE//IGNORE", text);
}

Bytes whole_characters_to_utf16be(std::string_view text) {
    return convert<Bytes>("GB18030", "UTF-16BE//IGNORE", text, CutOffEnd::is_dropped);
}

Bytes utf16be_to_utf8(ByteView utf16be) { return convert<Bytes>("UTF-16BE", "UTF-8", utf16be); }

Bytes utf8_to_utf16be(ByteView utf8) { return convert<Bytes>("UTF-8", "UTF-16BE", utf8); }

std::string utf16be_to_gb18030(ByteView utf16be) {
    return up_to_nul(convert<std::string>("UTF-16BE", "GB18030//IGNORE", utf16be));
}

std::string gb18030_to_utf8(std::string_view text) {
    return convert<std::string>("GB18030", "UTF-8//IGNORE", text);
}

std::string utf8_to_gb18030(std::string_view utf8) {
    return up_to_nul(convert<std::string>("UTF-8", "GB18030//IGNORE", utf8));
}

}  // namespace pelorin
