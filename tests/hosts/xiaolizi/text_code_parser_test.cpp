// XlzTextCodeParser against an object that is laid out and called as the host's is.
#include <gmock/gmock.h>

#include "tests/hosts/xiaolizi/fake_host.h"

namespace pelorin {
namespace {

struct HostParser {
    const void* const* table;
    int generation;  // 0 for the host's own object; a copy is one more than its source.
};

HostParser* host_variable;
std::vector<int> destroyed;  // Their generations.
const HostParser* last_copy;
const char* last_text;
const void* const* table_in_variable_during_first_copy;

void __cdecl destroy(HostParser* object) { destroyed.push_back(object->generation); }

__attribute__((regparm(1))) const HostParser* copy(const HostParser* source) {
    if (source->generation == 0) table_in_variable_during_first_copy = host_variable->table;
    auto object = allocate_on_process_heap<HostParser>();
    *object = {source->table, source->generation + 1};
    return last_copy = object.release();
}

// The results spell out the method's place, the object's generation and the arguments.
template <int place>
int __stdcall number_method(HostParser** self, int first, int second) {
    return place * 1000 + (*self)->generation * 100 + first * 10 + second;
}
const char* new_text(const std::string& text) { return last_text = copy_to_process_heap(text); }
const char* __stdcall second_method(HostParser** self, int first, int second) {
    return new_text(std::to_string(number_method<2>(self, first, second)));
}
const char* __stdcall fifth_method(HostParser** self, char** text) {
    return new_text(std::to_string(number_method<5>(self, 0, 0)) + *text);
}
const char* __stdcall sixth_method(HostParser** self, int value) {
    return new_text(std::to_string(number_method<6>(self, value, 0)));
}

template <class Function>
const void* entry(Function* function) {
    return reinterpret_cast<const void*>(function);
}
const void* const host_table[] = {entry(destroy),          entry(copy),
                                  entry(number_method<1>), entry(second_method),
                                  entry(number_method<3>), entry(number_method<4>),
                                  entry(fifth_method),     entry(sixth_method)};

class XlzParser : public testing::Test {
protected:
    XlzParser() {
        host_variable = &host_object_;
        destroyed.clear();
    }

    static XlzTextCodeParser create(Word host_result) {
        static Word result;
        result = host_result;
        return host_with(
                   "创建小栗子文本代码解析类对象", +[] { return result; })
            .create_text_code_parser();
    }

    HostParser host_object_{host_table, 0};
};

TEST_F(XlzParser, TheCallerOwnsACopyAndTheHostKeepsItsObject) {
    {
        const XlzTextCodeParser parser = create(to_word(&host_variable));
        EXPECT_EQ(host_variable, &host_object_);
        EXPECT_THAT(destroyed, testing::ElementsAre(1));

        XlzTextCodeParser another = parser;
        const XlzTextCodeParser moved = std::move(another);
        EXPECT_TRUE(is_allocated(last_copy));
    }
    EXPECT_FALSE(is_allocated(last_copy));
    EXPECT_THAT(destroyed, testing::ElementsAre(1, 3, 2));
}

TEST_F(XlzParser, EachMethodReachesTheHostsInTheSamePlace) {
    XlzTextCodeParser parser = create(to_word(&host_variable));
    EXPECT_EQ(parser.placeholder_a(7, 8), 1278);
    EXPECT_EQ(parser.placeholder_b(7, 8), "2278");
    EXPECT_EQ(parser.placeholder_c(7, 8), 3278);
    EXPECT_EQ(parser.placeholder_d(7, 8), 4278);
    EXPECT_EQ(parser.placeholder_e("文本"), "5200文本");
    EXPECT_EQ(parser.placeholder_f(7), "6270");
    EXPECT_FALSE(is_allocated(last_text));
}

TEST_F(XlzParser, WithoutAHostObjectItIsPlain) {
    host_variable = nullptr;
    for (XlzTextCodeParser parser :
         {XlzHostApi().create_text_code_parser(), create(static_cast<Word>(-5)),
          create(to_word(&host_variable))}) {
        EXPECT_EQ(
            parser.placeholder_a(1, 2) | parser.placeholder_c(1, 2) | parser.placeholder_d(1, 2),
            0);
        EXPECT_EQ(parser.placeholder_b(1, 2) + parser.placeholder_f(1), "");
        EXPECT_EQ(parser.placeholder_e("abc"), "abc");
        EXPECT_EQ(parser.placeholder_e(""), "");
    }
    EXPECT_EQ(host_variable, nullptr);
}

TEST_F(XlzParser, ThePlainTableCleansTheStackAsTheHostsDoes) {
    create(to_word(&host_variable));
    const void* const* const plain = table_in_variable_during_first_copy;
    ASSERT_NE(plain, host_table);

    const Word null_variable = 0;
    const Word words[] = {to_word(&null_variable), to_word(&null_variable), 0};
    EXPECT_EQ(x86_call(plain[0], words).removed_bytes, 0);
    std::vector<int> removed;
    for (int method = 2; method < 8; ++method) {
        removed.push_back(x86_call(plain[method], words).removed_bytes);
    }
    EXPECT_THAT(removed, testing::ElementsAre(12, 12, 12, 12, 8, 8));
}

}  // namespace
}  // namespace pelorin
