#include "hosts/xiaolizi/voice_job.h"

#include <windows.h>

#include <algorithm>
#include <random>

#include "support/files.h"
#include "support/gbk.h"
#include "support/handle.h"

namespace pelorin {
namespace {

std::string tool_command(std::string_view tool) { return "main\\corn\\" + std::string(tool); }

std::string tool_path(std::string_view tool) {
    return run_directory() + '\\' + tool_command(tool) + ".exe";
}

// With backslashes only, and without "." and ".." steps. Empty when it cannot be made.
std::string full_path(const std::string& path) {
    char full[2 * MAX_PATH];
    const DWORD size = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return size < sizeof full ? std::string(full, size) : std::string();
}

// A backslash right in front of the closing quote would escape it, unless it is doubled.
std::string quoted_path(const std::string& path) {
    return '"' + path + (gbk::ends_with(path, "\\") ? "\\\"" : "\"");
}

// A random number and the input's name without its extension.
std::string work_name(std::string_view input) {
    std::string_view name = input.substr(gbk::find_last(input, "\\") + 1);
    name = name.substr(0, gbk::find_last(name, "."));
    std::random_device entropy;
    // After a colon, the work files would be streams of a file that nobody deletes.
    return std::to_string(std::uniform_int_distribution(1000, 999'999)(entropy)) +
           gbk::replace_all(name, ":", "_");
}

Bytes read_file(const std::string& path, DWORD most = MAXDWORD) {
    const HANDLE opened =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return {};
    const Handle file(opened);

    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > MAXLONG) return {};
    const DWORD wanted = std::min(size.LowPart, most);
    Bytes bytes(wanted);
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), wanted, &read, nullptr) || read != wanted) return {};
    return bytes;
}

}  // namespace

bool voice_tool_exists(std::string_view tool) { return path_exists(tool_path(tool)); }

void run_voice_tool(std::string_view tool, std::string_view arguments) {
    // The program is given by its full path, so the command's first word is never searched for.
    std::string command = tool_command(tool) + ' ' + std::string(arguments);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    if (!CreateProcessA(tool_path(tool).c_str(), command.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, run_directory().c_str(), &startup, &started)) {
        return;
    }
    const Handle process(started.hProcess);
    const Handle thread(started.hThread);
    WaitForSingleObject(process.get(), INFINITE);
}

std::optional<VoiceJob> VoiceJob::for_input(const std::string& path) {
    std::string input = full_path(path);
    // No file's name holds a quote, but a stream's may.
    if (std::ranges::count(input, '"') != 0 || !path_exists(input)) return std::nullopt;
    return VoiceJob(std::move(input));
}

VoiceJob::VoiceJob(std::string input) : input_(std::move(input)) {
    const std::string folder = run_directory() + "\\main\\data\\voice";
    ensure_folder(folder);
    base_ = folder + '\\' + work_name(input_);
}

VoiceJob::~VoiceJob() {
    for (const std::string& file : work_files_) delete_file(file);
}

std::string VoiceJob::input_argument() const { return quoted_path(input_); }

std::string VoiceJob::work_file_argument(std::string_view extension) {
    return quoted_path(work_files_.emplace_back(base_ + std::string(extension)));
}

bool VoiceJob::input_starts_with(std::string_view signature) const {
    return std::ranges::equal(read_file(input_, signature.size()), signature);
}

Bytes VoiceJob::read_work_file(std::string_view extension) const {
    return read_file(base_ + std::string(extension));
}

}  // namespace pelorin
