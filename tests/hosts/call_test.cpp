#include "hosts/call.h"

#include <gmock/gmock.h>

#include "hosts/host_library.h"
#include "hosts/xiaolizi/caller.h"
#include "tests/hosts/own_exports.h"

namespace pelorin {
namespace {

struct Caller : XlzCaller {
    template <class Function>
    explicit Caller(Function* function, std::string key = "key") {
        set_key_and_api(std::move(key),
                        "{\"函数\":" + std::to_string(reinterpret_cast<int>(function)) + "}");
    }
    using XlzCaller::call;
};

std::int64_t check_values(const char* key, std::int64_t wide, bool flag, double real,
                          const char* text, const std::uint8_t* bytes, int size, int last) {
    EXPECT_STREQ(key, "key");
    EXPECT_EQ(std::tuple(flag, real, size, last), std::tuple(true, 2.5, 2, -7));
    EXPECT_STREQ(text, "淺");
    EXPECT_EQ(bytes[1], 9);
    return wide + 1;
}

std::int64_t __stdcall check_values_and_pop(const char* key, std::int64_t wide, bool flag,
                                            double real, const char* text,
                                            const std::uint8_t* bytes, int size, int last) {
    return check_values(key, wide, flag, real, text, bytes, size, last);
}

TEST(HostCall, ValuesArriveWhoeverCleansTheStack) {
    const Bytes bytes{8, 9};
    for (const Caller& host : {Caller(check_values), Caller(check_values_and_pop)}) {
        EXPECT_EQ(host.call<std::int64_t>("函数", std::int64_t{1} << 40, true, 2.5, Text("淺"),
                                          ByteView(bytes), -7),
                  (std::int64_t{1} << 40) + 1);
    }
}

const void* __stdcall second_word(const char*, const void* word) { return word; }
const char* __stdcall first_word(const char* key) { return key; }

TEST(HostCall, ResultsAreReadByTheirType) {
    const Caller host(second_word);
    EXPECT_TRUE(host.call<bool>("函数", 0x500));
    EXPECT_EQ(host.call<int>("函数", -5), -5);
    EXPECT_EQ(host.call<std::string>("函数", Text("文本")), "文本");
    EXPECT_EQ(host.call<std::string>("函数", 0), "");
    EXPECT_EQ(host.call<int>("函数", ByteView(Bytes{1}).first(0)), 0);
    EXPECT_EQ(host.call<int>("函数", &first_word), reinterpret_cast<int>(&first_word));
    EXPECT_EQ(host.call<std::string>("没有", Text("文本")), "");
}

HOST_FUNCTION(int) Api_IsNull(const char* text) { return text == nullptr; }

TEST(HostCall, OnlyTheLibrariesAreGivenNullTexts) {
    EXPECT_TRUE(Caller(second_word).call<bool>("函数", Text()));
    EXPECT_TRUE(Caller(first_word, "").call<bool>("函数"));

    const HostLibrary library(own_program());
    EXPECT_TRUE(library.call<bool>("Api_IsNull", Text()));
    EXPECT_TRUE(library.call<bool>("Api_IsNull", Text(std::string())));
    EXPECT_FALSE(library.call<bool>("#1", Text("")));
}

void __stdcall fill(const char*, std::int64_t* number, char** text, ArrayHeader** array) {
    *number = -1;
    *text = copy_to_process_heap("来自宿主");
    EXPECT_EQ((*array)->dimensions, 1);
    if ((*array)->count > 0) ++*reinterpret_cast<std::int64_t*>(*array + 1);
}

TEST(HostCall, VariablesAreFilledAndMayBeLeftOut) {
    std::int64_t number = 0;
    HostText text;
    Int64Array array(std::vector<std::int64_t>{41});
    Caller(fill).call<void>("函数", Ref(number), Ref(text), Ref(array));
    EXPECT_EQ(number, -1);
    EXPECT_EQ(text.str(), "来自宿主");
    EXPECT_EQ(array.elements()[0], 42);
    Caller(fill).call<void>("函数", Ref<std::int64_t>(), Ref<HostText>(), Ref<Int64Array>());
}

TEST(XlzCaller, FindsAddressesByWholeName) {
    const struct {
        const char* list;
        int address;
    } cases[] = {
        {R"({"位置":100,"x":1})", 100},
        {R"({"位置s":200,"位置": 100})", 100},
        {R"({"位置":4294967295})", -1},
        {R"({"位置":99999999999})", 0},
        {R"({"位置":,"x":1})", 0},
        {R"({"位置s":200})", 0},
        {"not JSON\xD6", 0},
    };
    XlzCaller host;
    for (const auto& c : cases) {
        host.set_key_and_api("", c.list);
        EXPECT_EQ(XlzCaller(host).api_address("位置"), c.address) << c.list;
    }
}

}  // namespace
}  // namespace pelorin
