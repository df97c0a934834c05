#include "core/command.h"

#include "support/text.h"

namespace pelorin {

std::string Command::after(std::string_view word) const { return text_after_last(message, word); }

bool Command::report(Outcome outcome, const std::string& done, const std::string& unchanged) const {
    switch (outcome) {
        case Outcome::done: reply(done); break;
        case Outcome::unchanged: reply(unchanged); break;
        case Outcome::read_failed: reply(read_failed_text); break;
        case Outcome::write_failed: reply("操作失败，设置保存失败"); break;
        case Outcome::too_long: reply("操作失败，内容过长，无法保存"); break;
    }
    return outcome == Outcome::done;
}

}  // namespace pelorin
