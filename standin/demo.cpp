// The demo: the real plug-in in a stand-in host, with standard input as the owner's keyboard.
// Input and output are UTF-8.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>

#include "standin/host.h"
#include "standin/private_desktop.h"
#include "support/encodings.h"
#include "support/gbk.h"
#include "support/mutex.h"

using namespace pelorin;
using namespace standin;

namespace {

constexpr char owners_group[] = "1001";

constexpr const char* tour[] = {
    "菜单",
    "设置延时300",
    "加白1003",
    "开始群发大家好",
    "批量添加分组一#1002#1004",
    "分组一群发#晚上八点开会",
};

void print(const std::string& text) {
    static Mutex mutex;
    const std::scoped_lock lock(mutex);
    std::puts(gb18030_to_utf8(text).c_str());
    std::fflush(stdout);
}

// The further lines of a text stand under its first.
void print_event(const char* what, const std::string& group, const std::string& text) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char head[64];
    const int width = std::snprintf(head, sizeof head, "%02d:%02d:%02d  %-5s %-4s  ", now.wHour,
                                    now.wMinute, now.wSecond, what, group.c_str());
    print(head + gbk::replace_all(gbk::trim_white_space(text), crlf,
                                  "\n" + std::string(static_cast<std::size_t>(width), ' ')));
}

class Owner {
public:
    Owner(Host& host, const World& world) : host_(host), world_(world) {}

    // Returns as soon as the command has ended or begun to wait, so that a stop can follow.
    void type(const std::string& text) {
        // These two hold their thread for a minute, and with it any send that waits beneath them.
        const bool opens_window = text == "取码" || text == "群发一切";
        WindowThread& thread = opens_window ? window_commands_ : host_.main_thread;
        if (!opens_window) ++unfinished_;
        thread.post([this, text, opens_window] {
            print_event("owner", owners_group, text);
            host_.message(world_.robot, owners_group, text.c_str());
            if (!opens_window) --unfinished_;
        });
        thread.run([] {});
    }

    void wait_for_sends() const {
        while (unfinished_ > 0) Sleep(20);
    }

private:
    Host& host_;
    const World& world_;
    std::atomic<int> unfinished_ = 0;
    WindowThread window_commands_;
};

void take_input(Owner owner) {
    bool any_input = false;
    for (std::string line; std::getline(std::cin, line); any_input = true) {
        if (line.ends_with('\r')) line.pop_back();
        const std::string text = utf8_to_gb18030(line);
        if (!text.empty()) owner.type(text);
    }
    owner.wait_for_sends();
    if (any_input) return;
    for (const char* command : tour) {
        owner.type(command);
        owner.wait_for_sends();
    }
}

void play(Kind kind) {
    const PrivateDesktop desktop;
    World world;
    world.groups = {1001, 1002, 1003, 1004};
    world.on_send = [](const std::string& group, const std::string& text) {
        print_event("robot", group, text);
    };
    world.on_log = [](const std::string& text) { print_event("log", "", text); };

    print(std::string("Pelorin云端 in a stand-in for the ") + name_of(kind) +
          " host. Nothing is sent to QQ.\n"
          "Robot 10001 is in the groups 1001 to 1004; its settings last for this run only.\n"
          "Each line is typed by its owner into group 1001: try 菜单. Ctrl-D ends the input;\n"
          "with no input at all, a short tour is played.\n");
    Host host(kind, world, built_plugin());
    host.enable();

    take_input({host, world});
    host.unload();
    while (host.is_library_mapped()) Sleep(20);
    print("\nThe plug-in has been unloaded.");
}

}  // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    for (const Kind kind : all_kinds) {
        if (argc != 2 || std::string(argv[1]) != name_of(kind)) continue;
        try {
            play(kind);
            return 0;
        } catch (const std::exception& error) {
            print(std::string("error: ") + error.what());
            return 1;
        }
    }
    print("usage: demo xiaolizi|dr|myqq");
    return 2;
}
