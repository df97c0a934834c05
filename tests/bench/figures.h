// The benchmark's figures. Each ratio is taken within one run, and the median of the runs is shown.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string work;
    double value;
    double limit;
    const char* unit;
    std::string detail;
};
using Figures = std::vector<Figure>;

Figures foreign_message_figures();
Figures mass_send_figures();
Figures parser_figures();
Figures resource_figures();

inline constexpr int runs = 5;

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

inline double now_us() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::micro>(now).count();
}

template <class Work>
double mean_us(int repetitions, Work work) {
    const double start = now_us();
    for (int i = 0; i < repetitions; ++i) work();
    return (now_us() - start) / repetitions;
}

// Pairs of times, in microseconds: the work, and what it is held against.
class Ratio {
public:
    void add(double work, double base) {
        work_.push_back(work);
        base_.push_back(base);
        ratios_.push_back(work / base);
    }

    Figure figure(std::string work, double limit, const char* unit = "x", double scale = 1) const {
        char detail[80];
        std::snprintf(detail, sizeof detail, "%.2f us against %.2f us", median(work_),
                      median(base_));
        return {std::move(work), median(ratios_) * scale, limit, unit, detail};
    }

private:
    std::vector<double> work_;
    std::vector<double> base_;
    std::vector<double> ratios_;
};

}  // namespace bench
