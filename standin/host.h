// Our own imitation of the three hosts. It loads the plug-in's library and knows it only by its
// exports. Hosts that exist at one time must share their world.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "standin/window_thread.h"
#include "standin/world.h"
#include "support/handle.h"

namespace standin {

enum class Kind { xiaolizi, dr, myqq };
inline constexpr std::array all_kinds = {Kind::xiaolizi, Kind::dr, Kind::myqq};

const char* name_of(Kind kind);

// Where the plug-in lies, for a program in the stand-in's build folder.
std::string built_plugin();

class Host {
public:
    // Loads the library and shakes hands, on the main thread. Throws if it cannot be loaded.
    Host(Kind kind, const World& world, std::string library);
    ~Host();

    const std::string& information() const { return information_; }

    // The life cycle runs on the main thread. All return what the plug-in returned.
    int enable();
    int disable();
    // The unload call alone.
    int say_goodbye();
    // Says goodbye and frees the library, whatever is running.
    int unload();
    // Frees it without a word.
    void free_library();
    bool is_library_mapped() const { return GetModuleHandleA(path_.c_str()) != nullptr; }

    // Events, delivered on the calling thread.
    int message(const std::string& sender, const std::string& group, const char* text) const;
    int invitation(const std::string& group, const std::string& inviter,
                   const std::string& request) const;
    int log_in(const std::string& account) const;
    int xiaolizi_event(int type, const std::string& group, const std::string& subject,
                       const std::string& request = "0") const;

    // The same delivery with everything prepared, so that a benchmark times the plug-in alone.
    std::function<int()> prepared_message(const std::string& sender, const std::string& group,
                                          const char* text) const;

    // Calls an export on the calling thread.
    template <class Result, class... Arguments>
    Result call(const char* name, Arguments... arguments) const {
        return find<Result, Arguments...>(name)(arguments...);
    }

    WindowThread main_thread;

private:
    template <class Result, class... Arguments>
    auto find(const char* name) const {
        const auto address = reinterpret_cast<void*>(GetProcAddress(library_.get(), name));
        if (!address) throw std::runtime_error(std::string("the plug-in does not export ") + name);
        return reinterpret_cast<Result(__stdcall*)(Arguments...)>(address);
    }

    std::function<int()> library_event(int type, std::string source = {}, std::string active = {},
                                       const char* content = "", std::string request = {}) const;
    int life_cycle_step(const char* xiaolizi_export, const char* dr_export, int myqq_event);

    Kind kind_;
    const World& world_;
    std::string path_;
    pelorin::Module library_;
    std::string information_;
};

}  // namespace standin
