#include "standin/host.h"

#include "standin/xiaolizi_functions.h"
#include "support/files.h"
#include "support/gbk.h"

namespace standin {
namespace {

const World* current_world = nullptr;

using Text = const char*;

}  // namespace

extern "C" __declspec(dllexport) const World* standin_world() { return current_world; }

const char* name_of(Kind kind) {
    return kind == Kind::xiaolizi ? "xiaolizi" : kind == Kind::dr ? "dr" : "myqq";
}

std::string built_plugin() {
    const std::string folder = pelorin::run_directory();
    return folder.substr(0, pelorin::gbk::find_last(folder, "\\")) + "\\pelorin.dll";
}

Host::Host(Kind kind, const World& world, std::string library)
    : kind_(kind), world_(world), path_(std::move(library)) {
    current_world = &world;
    main_thread.run([&] {
        library_.reset(LoadLibraryA(path_.c_str()));
        if (!library_) return;
        information_ = kind == Kind::xiaolizi
                           ? call<Text>("初始化", xiaolizi_function_list().c_str(), +xiaolizi_key)
                           : call<Text>(kind == Kind::dr ? "Dr_Create" : "MQ_Info");
    });
    if (!library_) throw std::runtime_error("cannot load " + path_);
}

// The plug-in's threads may call into the world for as long as its library is mapped.
Host::~Host() {
    if (library_) unload();
    main_thread.interrupt();
    while (is_library_mapped()) Sleep(10);
}

int Host::life_cycle_step(const char* xiaolizi_export, const char* dr_export, int myqq_event) {
    int result = 0;
    main_thread.run([&] {
        result = kind_ == Kind::myqq ? library_event(myqq_event)()
                                     : call<int>(kind_ == Kind::dr ? dr_export : xiaolizi_export);
    });
    return result;
}

int Host::enable() { return life_cycle_step("_AppStart", "Dr_Enable", 12001); }

int Host::disable() { return life_cycle_step("_AppEnd", "Dr_Disable", 12002); }

int Host::say_goodbye() {
    constexpr Text last_calls[] = {"_AppUnload", "Dr_DestroyPlugin", "MQ_End"};
    int result = 0;
    main_thread.run([&] { result = call<int>(last_calls[static_cast<int>(kind_)]); });
    return result;
}

int Host::unload() {
    const int result = say_goodbye();
    free_library();
    return result;
}

void Host::free_library() {
    main_thread.run([&] { library_.reset(); });
}

std::function<int()> Host::library_event(int type, std::string source, std::string active,
                                         Text content, std::string request) const {
    const Text robot = world_.robot.c_str();
    if (kind_ == Kind::dr) {
        const auto event = find<int, Text, int, int, Text, Text, Text, Text, Text, Text, Text, Text,
                                int, Text, Text>("Dr_Event");
        return [=] {
            return event(robot, type, 0, source.c_str(), active.c_str(), "", content, "", "",
                         request.c_str(), "", 0, "", "");
        };
    }
    const auto event =
        find<int, Text, int, int, Text, Text, Text, Text, Text, Text, Text, void*>("MQ_Event");
    return [=] {
        return event(robot, type, 0, source.c_str(), active.c_str(), "", content, "", "",
                     request.c_str(), nullptr);
    };
}

std::function<int()> Host::prepared_message(const std::string& sender, const std::string& group,
                                            Text text) const {
    if (kind_ != Kind::xiaolizi)
        return library_event(kind_ == Kind::dr ? 82 : 2, group, sender, text);
    std::array<char, 120> record{};
    put(record.data(), 0, std::stoll(sender));
    put(record.data(), 8, std::stoll(world_.robot));
    put(record.data(), 24, std::stoll(group));
    put(record.data(), 76, text);
    return
        [record, on_group = find<int, const void*>("_OnGroup")] { return on_group(record.data()); };
}

int Host::message(const std::string& sender, const std::string& group, Text text) const {
    return prepared_message(sender, group, text)();
}

int Host::xiaolizi_event(int type, const std::string& group, const std::string& subject,
                         const std::string& request) const {
    std::array<char, 68> record{};
    put(record.data(), 0, std::stoll(world_.robot));
    put(record.data(), 8, std::stoll(group));
    put(record.data(), 24, std::stoll(subject));
    put(record.data(), 32, std::stoll(request));
    put(record.data(), 60, type);
    return call<int>("_OnEvent", record.data());
}

int Host::invitation(const std::string& group, const std::string& inviter,
                     const std::string& request) const {
    return kind_ == Kind::xiaolizi ? xiaolizi_event(1, group, inviter, request)
                                   : library_event(214, group, inviter, "", request)();
}

int Host::log_in(const std::string& account) const {
    return kind_ == Kind::xiaolizi
               ? xiaolizi_event(31, "0", account)
               : library_event(kind_ == Kind::dr ? 12002 : 11001, {}, account)();
}

}  // namespace standin
