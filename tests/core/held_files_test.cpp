// Commands and one-shot sends while another program keeps a settings file to itself.

#include "tests/core/rig.h"

namespace pelorin {
namespace {

class HeldFiles : public Rig {
protected:
    HeldFiles() {
        for (const char* command :
             {"设置延时1000", "加白22", "批量添加分组一#11#33", "结束群发一切", "开始循环#30#a"}) {
            type(command);
        }
        host.replies();
    }

    void hold_in(std::chrono::milliseconds time, const char* file) {
        clock.in(time, [this, file] { held = hold_file(path_of(file)); });
    }

    Handle held;
};

TEST_F(HeldFiles, ACommandSaysSoAndWritesNothing) {
    const std::pair<const char*, Texts> cases[] = {
        {"群发白名单.ini", {"加白5", "删白22", "批量删白22", "查看白名单"}},
        {"群发设置.ini", {"开始群发a", "随机群发", "结束群发", "开始循环", "结束循环"}},
        {"分组设置.ini", {"分组一群发#", "批量删除分组一#11", "查看分组一", "清空分组一"}},
        {"群发一切.ini", {"结束群发一切"}},
    };
    for (const auto& [file, commands] : cases) {
        const std::string before = read_file(file);
        held = hold_file(path_of(file));
        for (const std::string& command : commands) converse({{command, read_failed}});
        held.reset();
        EXPECT_EQ(read_file(file), before);
    }
    EXPECT_THAT(host.sends(), IsEmpty());
}

TEST_F(HeldFiles, ASendEndsBeforeItsNextGroup) {
    const struct {
        const char* command;
        const char* file;
        std::chrono::milliseconds from;
        Texts sends;
    } cases[] = {
        {"开始群发a", "群发白名单.ini", 500ms, {}},
        {"开始群发a", "群发白名单.ini", 1500ms, {"11:a"}},
        {"开始群发a", "群发设置.ini", 1500ms, {"11:a"}},
        {"分组一群发#a", "分组设置.ini", 500ms, {}},
    };
    for (const auto& c : cases) {
        hold_in(c.from, c.file);
        type(c.command);
        held.reset();
        EXPECT_EQ(host.sends(), c.sends) << c.file;
        EXPECT_THAT(host.replies(), ElementsAre(testing::_, read_failed)) << c.file;
    }
}

TEST_F(HeldFiles, AStopStillStops) {
    hold_in(1500ms, "群发设置.ini");
    type_in(1500ms, "结束群发");
    clock.in(1500ms, [&] { held.reset(); });
    type("开始群发a");
    EXPECT_THAT(host.sends(), ElementsAre("11:a"));
    EXPECT_THAT(host.replies(),
                ElementsAre(testing::_, read_failed, "本次任务已完成，\r\n执行数量：1个群"));
}

// Were it left open, the reply itself could come back and be captured.
TEST_F(HeldFiles, AWindowSaysSoAndCloses) {
    for (const auto& [command, file] :
         {std::pair("群发一切", "群发一切.ini"), std::pair("取码", "取码设置.ini")}) {
        hold_in(5s, file);
        type_in(5s, "[pic,a]");
        clock.in(5s, [&] { held.reset(); });
        type_in(6s, "[pic,b]");
        type(command);
        EXPECT_THAT(host.replies(), ElementsAre(testing::_, read_failed)) << command;
    }
    EXPECT_THAT(host.sends(), IsEmpty());
}

TEST_F(HeldFiles, TheDelayFallsBackToItsDefault) {
    held = hold_file(path_of("系统设置.ini"));
    type("分组一群发#a");
    EXPECT_THAT(host.sends(), ElementsAre("11:a", "33:a"));
    EXPECT_EQ(clock.elapsed, 1s + 2 * 2s);
}

}  // namespace
}  // namespace pelorin
