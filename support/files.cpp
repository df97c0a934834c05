#include "support/files.h"

#include <windows.h>

#include <shlobj.h>

#include "support/gbk.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // The linker's name for this module's start.

namespace pelorin {
namespace {

std::string directory_of(HMODULE module) {
    char path[2 * MAX_PATH];
    const DWORD size = GetModuleFileNameA(module, path, sizeof path);
    if (size == sizeof path) return {};
    const std::size_t separator = gbk::find_last({path, size}, "\\");
    return separator == gbk::npos ? std::string() : std::string(path, separator);
}

}  // namespace

std::string run_directory() { return directory_of(nullptr); }

std::string own_directory() { return directory_of(reinterpret_cast<HMODULE>(&__ImageBase)); }

std::string desktop_directory() {
    char path[MAX_PATH];
    const HRESULT result =
        SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path);
    return result == S_OK ? path : "";
}

bool path_exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ensure_folder(const std::string& path) {
    return CreateDirectoryA(path.c_str(), nullptr) || path_exists(path);
}

bool delete_file(const std::string& path) { return DeleteFileA(path.c_str()); }

}  // namespace pelorin
