// What a message and a group cost, held against what Windows itself takes for the same files.

#include "support/handle.h"
#include "tests/bench/figures.h"
#include "tests/bench/workbench.h"

namespace bench {
namespace {

using standin::Kind;

class ProfileRead {
public:
    ProfileRead(const Workbench& bench, const char* file, const char* section, const char* key)
        : path_(bench.desktop.path() + "\\Pelorin云端\\" + bench.world.robot + "\\" + file),
          section_(section),
          key_(key) {}

    void operator()() const {
        char value[10240];
        if (!GetPrivateProfileStringA(section_, key_, "", value, sizeof value, path_.c_str())) {
            throw std::runtime_error("the benchmark's settings are missing");
        }
    }

private:
    std::string path_;
    const char* section_;
    const char* key_;
};

// Wine parses a file anew on every read for two seconds after it was written. That would weigh on
// short runs more than on long ones, and make every floor look higher than it is.
void let_files_settle() { Sleep(2500); }

// The mean time from one group to the next.
double cost_per_group(Workbench& bench, int groups) {
    bench.world.groups.clear();
    for (int i = 0; i <= groups; ++i) bench.world.groups.push_back(200'000'000 + i);
    std::vector<double> times;
    bench.world.on_send = [&](const std::string& group, const std::string&) {
        if (group == "1") return;
        if (times.empty()) let_files_settle();
        times.push_back(now_us());
    };
    bench.type("开始群发大家好");
    bench.world.on_send = nullptr;
    if (std::ssize(times) != groups + 1) throw std::runtime_error("the send missed groups");
    return (times.back() - times.front()) / groups;
}

double floor_per_group(const Workbench& bench) {
    const ProfileRead reads[] = {{bench, "群发设置.ini", "群发设置", "群发状态"},
                                 {bench, "群发白名单.ini", "群发白名单", "白名单列表"},
                                 {bench, "系统设置.ini", "系统设置", "群发延时"}};
    let_files_settle();
    return mean_us(1000, [&] {
        for (const ProfileRead& read : reads) read();
        const pelorin::Handle timer(CreateWaitableTimerW(nullptr, FALSE, nullptr));
        const LARGE_INTEGER at_once{};
        SetWaitableTimer(timer.get(), &at_once, 0, nullptr, nullptr, FALSE);
        WaitForSingleObject(timer.get(), INFINITE);
    });
}

}  // namespace

Figures foreign_message_figures() {
    Figures figures;
    for (const Kind kind : standin::all_kinds) {
        const Workbench bench(kind);
        const auto deliver = bench.host.prepared_message("10002", "1", "开始群发大家好");
        const ProfileRead read(bench, "系统设置.ini", "系统设置", "群发延时");
        let_files_settle();
        Ratio ratio;
        for (int run = 0; run < runs; ++run)
            ratio.add(mean_us(200'000, deliver), mean_us(500, read));
        figures.push_back(ratio.figure(
            std::string("foreign message / profile read, ") + name_of(kind), 2, "%", 100));
    }
    return figures;
}

Figures mass_send_figures() {
    Workbench bench(Kind::xiaolizi);
    std::string white_list = "批量加白";
    for (int i = 0; i < 500; ++i) white_list += std::to_string(100'000'000 + i) + "#";
    bench.type(white_list);

    Ratio against_floor;
    Ratio growth;
    for (int run = 0; run < runs; ++run) {
        const double few = cost_per_group(bench, 200);
        const double many = cost_per_group(bench, 2000);
        against_floor.add(many, floor_per_group(bench));
        growth.add(many, few);
    }
    return {against_floor.figure("one group, 500 on the white list / the floor", 2),
            growth.figure("one group of 2,000 / one group of 200", 1.3)};
}

}  // namespace bench
