// What one conversion of a voice file needs: the tools in the host's folder, and work files that do
// not outlast it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"

namespace pelorin {

// A tool is named without its folder and without ".exe".
bool voice_tool_exists(std::string_view tool);
// Runs the tool without a window and waits for it. Only its output file tells whether it worked.
void run_voice_tool(std::string_view tool, std::string_view arguments);

class VoiceJob {
public:
    // None when nothing lies under the path, or when no command line could carry it.
    static std::optional<VoiceJob> for_input(const std::string& path);

    VoiceJob(VoiceJob&&) noexcept = default;
    VoiceJob& operator=(VoiceJob&&) = delete;
    ~VoiceJob();

    // Each of these two is exactly one argument of a command line, quotes included. Being a full
    // path, it cannot be taken for an option or a protocol.
    std::string input_argument() const;
    std::string work_file_argument(std::string_view extension);

    bool input_starts_with(std::string_view signature) const;
    // Empty when the file cannot be read.
    Bytes read_work_file(std::string_view extension) const;

private:
    explicit VoiceJob(std::string input);

    std::string input_;
    std::string base_;  // A work file's path without its extension.
    std::vector<std::string> work_files_;
};

}  // namespace pelorin
