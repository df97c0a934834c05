#include "core/settings.h"

#include <windows.h>

#include <algorithm>

#include "support/escapes.h"
#include "support/files.h"
#include "support/handle.h"
#include "support/numbers.h"
#include "support/product.h"

namespace pelorin {
namespace {

constexpr DWORD section_names_size = 204800;
constexpr int read_retries = 6;
constexpr DWORD retry_pause_ms = 50;

// By bytes, not by characters: the file gains a line even where the break follows half a character.
std::string on_one_line(std::string_view text) {
    std::string line;
    for (const char byte : text) {
        if (byte == '\r' || byte == '\n') {
            line += unicode_escape(static_cast<char16_t>(byte));
        } else {
            line += byte;
        }
    }
    return std::string(gbk::without_half_character(line));
}

struct FileProbe {
    enum { missing, readable, unreadable } state;
    Handle file;  // While it is open, nobody can take the file for themselves.
};

FileProbe probe_file(const std::string& path) {
    const HANDLE opened = CreateFileA(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {missing ? FileProbe::missing : FileProbe::unreadable, nullptr};
    }
    // A file can open and still not be read: one that a sync program cannot fetch, for one.
    char byte;
    DWORD size;
    const bool readable = ReadFile(opened, &byte, 1, &size, nullptr);
    return {readable ? FileProbe::readable : FileProbe::unreadable, Handle(opened)};
}

FileProbe probe_file_with_retries(const std::string& path) {
    for (int retries = 0;; ++retries, Sleep(retry_pause_ms)) {
        FileProbe probe = probe_file(path);
        if (probe.state != FileProbe::unreadable || retries == read_retries) return probe;
    }
}

bool ensure_with_root(const std::string& folder) {
    return ensure_folder(folder.substr(0, gbk::find_last(folder, "\\"))) && ensure_folder(folder);
}

}  // namespace

int setting_number(std::string_view value) { return starts_with_digit(value) ? to_int(value) : 0; }

bool Section::is_valid_name(std::string_view name) {
    // Half a character at the end would swallow the closing bracket.
    return !name.empty() && on_one_line(name) == name && !gbk::contains(name, "]");
}

Section::Section(std::string folder, const char* file, std::string name)
    : folder_(std::move(folder)), path_(folder_ + "\\" + file), name_(std::move(name)) {}

std::string Section::id_of(const char* key) const {
    // The profile functions ignore case, and the blanks at a name's end.
    const std::string name = name_.substr(0, name_.find_last_not_of(" \t") + 1);
    return gbk::to_lower(path_ + "\n" + name) + "\n" + key;
}

std::optional<std::string> Section::read(const char* key, bool* was_cut) const {
    if (was_cut) *was_cut = false;
    if (folder_.empty()) return "";
    char buffer[max_value_size + 4];  // Room for one more character, which shows a cut.
    const auto fetch = [&] {
        return GetPrivateProfileStringA(name_.c_str(), key, "", buffer, sizeof buffer,
                                        path_.c_str());
    };
    std::size_t size = fetch();
    if (size == 0) {
        // That is the answer for a failure too, so it counts only with the file held open.
        const FileProbe probe = probe_file_with_retries(path_);
        if (probe.state == FileProbe::unreadable) return std::nullopt;
        if (probe.state == FileProbe::readable) size = fetch();
    }
    if (was_cut) *was_cut = size > max_value_size;
    return std::string(buffer, std::min(size, max_value_size));
}

Outcome Section::write(const Values& values) const {
    if (folder_.empty() || !is_valid_name(name_)) return Outcome::write_failed;
    Values lines;
    for (const Value& value : values) {
        lines.push_back({value.key, on_one_line(value.text)});
        if (lines.back().text.size() > max_value_size) return Outcome::too_long;
    }
    for (const Value& line : lines) {
        const auto store = [&] {
            return WritePrivateProfileStringA(name_.c_str(), line.key, line.text.c_str(),
                                              path_.c_str());
        };
        if (!store() && !(ensure_with_root(folder_) && store())) return Outcome::write_failed;
    }
    return Outcome::done;
}

Outcome Section::erase(const char* key) const {
    return !folder_.empty() &&
                   WritePrivateProfileStringA(name_.c_str(), key, nullptr, path_.c_str())
               ? Outcome::done
               : Outcome::write_failed;
}

bool Section::file_exists() const { return !folder_.empty() && path_exists(path_); }

bool Section::delete_file() const { return !folder_.empty() && pelorin::delete_file(path_); }

RobotSettings::RobotSettings(const std::string& root, std::string_view robot) {
    if (!root.empty() && is_decimal(robot)) folder_ = root + "\\" + std::string(robot);
}

void RobotSettings::ensure_robot_directory() const {
    if (!folder_.empty()) ensure_folder(folder_);
}

std::vector<Section> RobotSettings::group_sets() const {
    const Section any = group_set({});
    if (!any.file_exists()) return {};
    std::string names(section_names_size, '\0');
    GetPrivateProfileSectionNamesA(names.data(), section_names_size - 2, any.path_.c_str());
    std::vector<Section> sections;
    for (const char* name = names.c_str(); *name; name += sections.back().name().size() + 1) {
        sections.push_back(group_set(name));
    }
    return sections;
}

std::string settings_root_on_desktop() {
    const std::string desktop = desktop_directory();
    return desktop.empty() ? desktop : desktop + "\\" + product_name;
}

}  // namespace pelorin
