#include "standin/private_desktop.h"

#include <shellapi.h>

#include <atomic>
#include <stdexcept>

#include "support/files.h"

namespace standin {
namespace {

constexpr char explorer_key[] = R"(Software\Microsoft\Windows\CurrentVersion\Explorer\)";

std::string unique_name() {
    static std::atomic<int> count;
    return "pelorin-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(GetTickCount()) + "-" + std::to_string(++count);
}

HKEY create_volatile_key(HKEY parent, const char* name) {
    HKEY key = nullptr;
    RegCreateKeyExA(parent, name, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                    nullptr);
    return key;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    char temporary[MAX_PATH];
    path_ = std::string(temporary, GetTempPathA(MAX_PATH, temporary)) + unique_name();
    if (!CreateDirectoryA(path_.c_str(), nullptr))
        throw std::runtime_error("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    const std::string list = path_ + '\0';
    SHFILEOPSTRUCTA removal{};
    removal.wFunc = FO_DELETE;
    removal.pFrom = list.c_str();
    removal.fFlags = FOF_NO_UI;
    SHFileOperationA(&removal);
}

// The shell looks the desktop up under HKEY_CURRENT_USER, which a process may point elsewhere.
PrivateDesktop::PrivateDesktop() : user_key_("Software\\" + unique_name()) {
    const HKEY user = create_volatile_key(HKEY_CURRENT_USER, user_key_.c_str());
    for (const std::string name : {"User Shell Folders", "Shell Folders"}) {
        const HKEY folders = create_volatile_key(user, (explorer_key + name).c_str());
        RegSetKeyValueA(folders, nullptr, "Desktop", REG_SZ, path().c_str(), path().size() + 1);
        RegCloseKey(folders);
    }
    RegOverridePredefKey(HKEY_CURRENT_USER, user);
    RegCloseKey(user);
    if (pelorin::desktop_directory() != path())
        throw std::runtime_error("cannot redirect the desktop");
}

PrivateDesktop::~PrivateDesktop() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeA(HKEY_CURRENT_USER, user_key_.c_str());
}

}  // namespace standin
