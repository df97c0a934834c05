// Xiaolizi's parser for text codes. It is an object of the host's own making: a block on the
// process heap that begins with the address of a method table. What its six methods do is the
// host's secret; only their order and their arguments are known.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hosts/x86_call.h"

namespace pelorin {

// Owns one parser object, the host's or a plain one, and drives it through the object's own table.
class XlzTextCodeParser {
public:
    // A plain parser: placeholder_e gives its text back, and the others give 0 or the empty text.
    XlzTextCodeParser();
    // A copy of the object that a variable of the host holds.
    static XlzTextCodeParser copy_from(void* host_variable);

    XlzTextCodeParser(const XlzTextCodeParser& other) noexcept;
    XlzTextCodeParser(XlzTextCodeParser&&) noexcept = default;
    XlzTextCodeParser& operator=(XlzTextCodeParser&&) noexcept = default;

    int placeholder_a(Word first, Word second);
    std::string placeholder_b(Word first, Word second);
    int placeholder_c(Word first, Word second);
    int placeholder_d(Word first, Word second);
    std::string placeholder_e(std::string_view text);
    std::string placeholder_f(Word value);

private:
    struct Table;
    struct Object;
    struct Releaser {
        void operator()(Object* object) const;
    };

    const Table& table() const;

    // The object's variable: the host's methods are given its address.
    std::unique_ptr<Object, Releaser> object_;
};
static_assert(sizeof(XlzTextCodeParser) == sizeof(Word));

}  // namespace pelorin
