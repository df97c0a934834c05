// Prints every figure beside its target, and fails if one is missed.

#include <cstdio>

#include "tests/bench/figures.h"

int main() try {
    using namespace bench;
    int misses = 0;
    std::printf("%-52s %10s %12s\n", "work", "measured", "at most");
    for (const auto measure :
         {foreign_message_figures, mass_send_figures, parser_figures, resource_figures}) {
        for (const auto& [work, value, limit, unit, detail] : measure()) {
            const bool met = value <= limit;
            misses += !met;
            std::printf("%-52s %8.2f %-3s %8.1f %-3s %-4s %s\n", work.c_str(), value, unit, limit,
                        unit, met ? "ok" : "MISS", detail.c_str());
            std::fflush(stdout);
        }
    }
    return misses == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::printf("error: %s\n", error.what());
    return 2;
}
