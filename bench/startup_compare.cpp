// Start-up of two programs side by side: runs them alternately, times each
// from its start to its first window mapped, and prints the medians and
// their ratio. Usage: bench_startup_compare RUNS BASELINE PROGRAM
#include "first_map_timer.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void summarise(const char* label, const std::string& executable, const std::vector<double>& ms) {
    std::printf("%-9s median %6.1f ms  min %6.1f  max %6.1f  (%zu runs)  %s\n", label, median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), ms.size(),
                executable.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc == 4 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s RUNS BASELINE PROGRAM (RUNS at least 1)\n", argv[0]);
        return 2;
    }
    const std::string baseline = argv[2];
    const std::string program = argv[3];
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    try {
        // One untimed start of each fills the caches both will find warm.
        verdalis::bench::timeToFirstMap(connection, baseline);
        verdalis::bench::timeToFirstMap(connection, program);
        std::vector<double> baselineMs, programMs;
        for (int i = 0; i < runs; ++i) {
            baselineMs.push_back(verdalis::bench::timeToFirstMap(connection, baseline).count());
            programMs.push_back(verdalis::bench::timeToFirstMap(connection, program).count());
        }
        summarise("baseline", baseline, baselineMs);
        summarise("program", program, programMs);
        std::printf("ratio     %.2f (target at most 1.15)\n", median(programMs) / median(baselineMs));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        xcb_disconnect(connection);
        return 1;
    }
    xcb_disconnect(connection);
    return 0;
}
