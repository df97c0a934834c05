#include <cstdio>

#include "support/json_object.h"
#include "tests/end_to_end/installation.h"

namespace standin {
namespace {

using Exports = Installation;
using Text = const char*;

constexpr Text null = nullptr;

// Reads and closes every message box of this thread. It tells standard error, for the death tests.
class BoxWatcher {
public:
    BoxWatcher()
        : hook_(SetWindowsHookExA(WH_CALLWNDPROCRET, on_window, nullptr, GetCurrentThreadId())) {}
    ~BoxWatcher() { UnhookWindowsHookEx(hook_); }

    static inline std::string last;

private:
    static std::string text_of(HWND window) {
        char text[1024];
        return {text, static_cast<std::size_t>(GetWindowTextA(window, text, sizeof text))};
    }

    static LRESULT CALLBACK on_window(int, WPARAM, LPARAM handled) {
        const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(handled);
        if (message.message != WM_INITDIALOG) return 0;
        const HWND box = message.hwnd;
        // The text is the last static control; the icon is another.
        for (HWND child = nullptr; (child = FindWindowExA(box, child, "Static", nullptr));) {
            last = text_of(box) + "|" + text_of(child);
        }
        std::fprintf(stderr, "%s", pelorin::gbk::replace_all(last, "\r\n", "/").c_str());
        std::fflush(stderr);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        return 0;
    }

    HHOOK hook_;
};

template <class T>
const T* at(HMODULE module, DWORD offset) {
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module) + offset);
}

TEST_F(Exports, AreExactlyTheHostsAndNeedOnlyWindows) {
    load(Kind::dr);
    const HMODULE dll = GetModuleHandleA("pelorin.dll");
    const auto offset = static_cast<DWORD>(at<IMAGE_DOS_HEADER>(dll, 0)->e_lfanew);
    const auto& tables = at<IMAGE_NT_HEADERS>(dll, offset)->OptionalHeader.DataDirectory;

    const auto* exports =
        at<IMAGE_EXPORT_DIRECTORY>(dll, tables[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    Texts names;
    for (DWORD i = 0; i < exports->NumberOfFunctions; ++i) {
        names.push_back(at<char>(dll, at<DWORD>(dll, exports->AddressOfNames)[i]));
    }
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(pelorin::gbk::split(
                           "初始化 _AppStart _AppEnd _AppUnload _ControlPanel _OnPrivate _OnGroup "
                           "_OnGuildPush _OnEvent _GetTicket _GetPhoneVefCode _OnPluginMessage "
                           "Dr_Create Dr_Event Dr_Getticket Dr_SetUp Dr_Enable Dr_Disable "
                           "Dr_DestroyPlugin MQ_Info MQ_Event MQ_Message MQ_Set MQ_End",
                           " ")));

    const auto* import =
        at<IMAGE_IMPORT_DESCRIPTOR>(dll, tables[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    for (; import->Name; ++import) {
        EXPECT_THAT(
            pelorin::gbk::to_lower(at<char>(dll, import->Name)),
            testing::AnyOf("kernel32.dll", "msvcrt.dll", "ole32.dll", "shell32.dll", "user32.dll"));
    }
    WIN32_FILE_ATTRIBUTE_DATA file{};
    ASSERT_TRUE(GetFileAttributesExA(built("pelorin.dll").c_str(), GetFileExInfoStandard, &file));
    EXPECT_LE(file.nFileSizeLow, 3u << 20);
}

TEST_F(Exports, IntroduceThePluginToDrAndMyqqAndTheLastCallWins) {
    load(Kind::myqq);
    EXPECT_EQ(
        host->information(),
        R"({"name":"Pelorin云端","author":"Pelorin","description":"Pelorin云端，只为群发而生\n)"
        R"(适配：小栗子、Dr、Myqq、小狐（新图床）","version":"1.2","skey":")" MYQQ_KEY
        R"(","sdk":"S2"})");
    EXPECT_STREQ(host->call<Text>("Dr_Create"),
                 "插件名称{Pelorin云端}\r\n插件版本{1.2}\r\n插件作者{Pelorin}\r\n"
                 "插件说明{Pelorin云端，只为群发而生\r\n适配：小栗子、Dr、Myqq、小狐（新图床）}\r\n"
                 "插件skey{" DR_KEY "}\r\n插件sdk{S1}");
    type("菜单");
    EXPECT_EQ(calls.count("Api_SendMsg("), 1);
}

TEST_F(Exports, IntroduceThePluginToXiaolizi) {
    load(Kind::xiaolizi);
    std::string expected =
        R"({"sdkv":"5.1.7","appname":"Pelorin云端","author":"Pelorin","appv":"1.2",)"
        R"("describe":"Pelorin云端，只为群发而生\r\n适配：小栗子、Dr、Myqq、小狐（新图床）",)"
        R"("getticketaddres":0,"getvefcodeaddres":0,)";
    const std::pair<std::string, Text> callbacks[] = {
        {"useproaddres", "_AppStart"},    {"banproaddres", "_AppEnd"},
        {"unitproaddres", "_AppUnload"},  {"setproaddres", "_ControlPanel"},
        {"friendmsaddres", "_OnPrivate"}, {"groupmsaddres", "_OnGroup"},
        {"ChannelFunc", "_OnGuildPush"},  {"eventmsaddres", "_OnEvent"},
    };
    for (const auto& [member, name] : callbacks) {
        const FARPROC address = GetProcAddress(GetModuleHandleA("pelorin.dll"), name);
        expected += "\"" + member + "\":" + std::to_string(reinterpret_cast<int>(address)) + ",";
    }
    expected +=
        R"("PmDealFunc":0,"data":{"needapilist":{"输出日志":{"desc":"这是申请所有权限的例子"},)";
    EXPECT_THAT(host->information(), testing::StartsWith(expected));
    pelorin::JsonObject json;
    Texts permissions;
    ASSERT_TRUE(json.parse(host->information()));
    EXPECT_EQ(json.member_names(permissions, "data.needapilist"), 372);
}

TEST_F(Exports, TakeNullForEveryTextAndRecord) {
    load(Kind::xiaolizi);
    for (const Text name : {"_OnGroup", "_OnEvent", "_OnPrivate", "_OnGuildPush"}) {
        EXPECT_EQ(host->call<int>(name, null), 0);
    }
    EXPECT_STREQ(host->call<Text>("_GetTicket", 0, 0, null), "");
    EXPECT_STREQ(host->call<Text>("_GetPhoneVefCode", 0, 0, null), "");
    EXPECT_STREQ(host->call<Text>("Dr_Getticket", null, 0, null), "");
    EXPECT_STREQ(host->call<Text>("_OnPluginMessage", null), "");
    EXPECT_EQ(host->call<int>("MQ_Message", null, 0, null, null, null, null), 1);
    for (const Text list : {null, "not JSON \xD6"}) {
        host->call<Text>("初始化", list, null);
        type("菜单");
    }
    for (const int event : {82, 214, 12002}) {
        EXPECT_EQ(host->call<int>("Dr_Event", null, event, 0, null, null, null, "菜单", null, null,
                                  null, null, 0, null, null),
                  0);
    }
    EXPECT_THAT(calls.take(), IsEmpty());
}

TEST_F(Exports, APluginMessageComesBackAsACopy) {
    load(Kind::xiaolizi);
    char text[] = "第四";
    const Text record[] = {"a", null, "c", text};
    const Text result = host->call<Text>("_OnPluginMessage", record);
    text[0] = 0;
    EXPECT_STREQ(result, "第四");
}

TEST_F(Exports, MyqqEventsGetTheirResults) {
    load(Kind::myqq);
    const struct {
        int type;
        int subtype;
        int result;
        int calls;
    } cases[] = {
        {3, 0, 1, 1}, {999, 0, 1, 0}, {12000, 0, 10, 0}, {12003, 4, 10, 0}, {12003, 2, 10, 1}};
    Texts made;
    for (const auto& c : cases) {
        EXPECT_EQ(host->call<int>("MQ_Event", "10001", c.type, c.subtype, "1", "10001", null,
                                  "菜单", null, null, null, null),
                  c.result);
        made = calls.take();
        EXPECT_EQ(std::ssize(made), c.calls) << c.type;
    }
    EXPECT_THAT(made, ElementsAre("Api_OutPut(本插件被用户右键单击)"));
}

TEST_F(Exports, TheSettingsButtonShowsTheHint) {
    load(Kind::dr);
    const BoxWatcher watcher;
    for (const Text name : {"_ControlPanel", "Dr_SetUp", "MQ_Set"}) {
        EXPECT_EQ(host->call<int>(name), 0);
        EXPECT_EQ(std::exchange(BoxWatcher::last, {}), "信息：|任意群内发送 菜单 即可");
    }
}

TEST_F(Exports, TheLibraryBesideTheHostsProgramComesFirst) {
    install(built("tests\\end_to_end\\faulty_library.dll"), "MyQQApi.DLL");
    const std::string beside_host = pelorin::run_directory() + "\\MyQQApi.DLL";
    ASSERT_TRUE(CopyFileA(built("standin\\MyQQApi.DLL").c_str(), beside_host.c_str(), FALSE));
    load(Kind::myqq);
    type("菜单");
    EXPECT_EQ(replies.take().size(), 1u);
    host.reset();
    EXPECT_TRUE(eventually([&] { return pelorin::delete_file(beside_host); }));
}

class FatalErrors : public Installation {
protected:
    void expect_report(Kind kind, const std::function<void()>& provoke, const std::string& report) {
        const auto run = [&] {
            for (const Text name : {"Bot.dll", "MyQQApi.DLL"}) {
                install(built("tests\\end_to_end\\faulty_library.dll"), name);
            }
            load(kind);
            const BoxWatcher watcher;
            provoke();
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(-1), testing::HasSubstr(report));
    }
};

TEST_F(FatalErrors, AMissingFunctionUnderDrShowsTheDefaultBox) {
    expect_report(
        Kind::dr, [&] { type("菜单"); },
        "|运行时出错!//错误信息：无法找到指定DLL库文件“Bot.dll”中的输出命令“Api_SendMsg”/");
}

TEST_F(FatalErrors, AMissingFunctionUnderMyqqIsLogged) {
    expect_report(
        Kind::myqq, [&] { type("菜单"); },
        "log: C++插件发生类型异常.异常信息:无法找到指定DLL库文件“MyQQApi.DLL”中的输出命令“Api_SendMsgEx”");
}

// Dr installs no report of its own, so that of Xiaolizi stays in force.
TEST_F(FatalErrors, AStackErrorShowsXiaolizisBox) {
    const auto enable_under_dr = [&] {
        host->call<Text>("Dr_Create");
        host->call<int>("Dr_Enable");
    };
    expect_report(Kind::xiaolizi, enable_under_dr,
                  "插件运行出错：Pelorin云端|插件[Pelorin云端]C++运行时发生类型错误//"
                  "错误代码：6/错误信息：/调用DLL命令后发现堆栈错误");
}

}  // namespace
}  // namespace standin
