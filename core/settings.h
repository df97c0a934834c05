// The settings files: seven INI files per robot, in a folder named after its QQ number, read and
// written through the Windows profile functions. A missing file, section or key reads as empty;
// a file that is there but cannot be read does not.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/gbk.h"

namespace pelorin {

namespace keys {
inline constexpr char delay[] = "群发延时";
inline constexpr char send_state[] = "群发状态";
inline constexpr char send_content[] = "群发内容";
inline constexpr char loop_state[] = "循环状态";
inline constexpr char loop_interval[] = "循环间隔";
inline constexpr char loop_content[] = "循环内容";
inline constexpr char notice_group[] = "通知群号";
inline constexpr char run_state[] = "任务状态";
inline constexpr char main_loop_time[] = "循环时间";
inline constexpr char set_loop_time[] = "群发时间";
inline constexpr char set_groups[] = "群号";
inline constexpr char white_list[] = "白名单列表";
inline constexpr char receive_mode[] = "通知状态";
inline constexpr char invitation_choice[] = "进群状态";
inline constexpr char code_window[] = "取码状态";
inline constexpr char capture_window[] = "获取状态";
}  // namespace keys

inline constexpr char state_on[] = "开";
inline constexpr char state_off[] = "关";

// What became of a change. `unchanged` means that things already were as they were asked to be.
enum class Outcome { done, unchanged, read_failed, write_failed, too_long };

inline constexpr char read_failed_text[] = "操作失败，设置读取失败";

// Delays and intervals are stored as typed; only their leading digits count.
int setting_number(std::string_view value);

// One section of one file of one robot.
class Section {
public:
    struct Value {
        const char* key;
        std::string text;
    };
    using Values = std::vector<Value>;

    // What fits into the profile functions' buffer of 10240 bytes.
    static constexpr std::size_t max_value_size = 10239;

    // Whether a name can stand between the brackets without damaging the file.
    static bool is_valid_name(std::string_view name);

    const std::string& name() const { return name_; }
    // Equal for all spellings that reach the same key.
    std::string id_of(const char* key) const;

    // None if the file stays unreadable for a moment, as when another program holds it.
    // A longer value than max_value_size is cut there, which `was_cut` tells.
    std::optional<std::string> read(const char* key, bool* was_cut = nullptr) const;

    // Writes in order and stops at a failure; if one value is too long, nothing is written.
    // Missing folders are created. A line break is stored as its escape.
    Outcome write(const Values& values) const;
    Outcome write(const char* key, std::string text) const {
        return write({{key, std::move(text)}});
    }
    Outcome erase(const char* key) const;

    bool file_exists() const;
    bool delete_file() const;

private:
    friend class RobotSettings;
    Section(std::string folder, const char* file, std::string name);

    std::string folder_;  // Empty for a robot that has none; then no file is touched.
    std::string path_;
    std::string name_;
};

class RobotSettings {
public:
    // Only decimal digits name a folder. For any other robot, reads are empty and writes fail.
    RobotSettings(const std::string& root, std::string_view robot);

    void ensure_robot_directory() const;

    Section system() const { return {folder_, "系统设置.ini", "系统设置"}; }
    Section main_send() const { return {folder_, "群发设置.ini", "群发设置"}; }
    Section main_loop() const { return {folder_, "群发设置.ini", "循环设置"}; }
    Section group_set(std::string section) const {
        return {folder_, "分组设置.ini", std::move(section)};
    }
    Section white_list() const { return {folder_, "群发白名单.ini", "群发白名单"}; }
    Section join() const { return {folder_, "群聊助手.ini", "进群设置"}; }
    Section code_text() const { return {folder_, "取码设置.ini", "取码"}; }
    Section capture() const { return {folder_, "群发一切.ini", "群发一切"}; }

    // Every section of the group sets' file, in its order.
    std::vector<Section> group_sets() const;

private:
    std::string folder_;
};

// The folder that holds the robots' folders: on the user's desktop, or empty if there is none.
std::string settings_root_on_desktop();

}  // namespace pelorin
