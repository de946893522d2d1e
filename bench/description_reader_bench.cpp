// A block holding a 1,299,654-byte bitmap against one shaped like the
// program's smallest window: 478 bytes (the program's own block is 435).

#include "app/model/window_description.h"
#include "sample_windows.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

const verdalis::samples::SampleBlock& sample(const std::string& window) {
    static const std::vector<verdalis::samples::SampleBlock> blocks = verdalis::samples::sampleBlocks();
    for (const auto& block : blocks)
        if (block.window == window) return block;
    throw std::invalid_argument("no sample block " + window);
}

void readBlock(benchmark::State& state, const std::string& window) {
    const auto& block = sample(window);
    for (auto _ : state) {
        auto result = verdalis::model::readWindowDescription(block.bytes, block.window);
        if (!std::holds_alternative<verdalis::model::WindowDescription>(result)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(result);
    }
    state.counters["block_bytes"] = static_cast<double>(block.bytes.size());
}

}  // namespace

BENCHMARK_CAPTURE(readBlock, large_picture, std::string("Form3"));
BENCHMARK_CAPTURE(readBlock, smallest_window, std::string("Form16"));
