// Writes the sample blocks as DIR/<window>.bin, for fuzz seeds and tool tests.
// With MAX_BYTES, leaves out blocks larger than that.

#include "sample_windows.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: write-sample-blocks DIR [MAX_BYTES]\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::size_t maxBytes = argc == 3 ? std::stoul(argv[2]) : SIZE_MAX;
    std::filesystem::create_directories(dir);
    for (const auto& sample : verdalis::samples::sampleBlocks()) {
        if (sample.bytes.size() > maxBytes) continue;
        std::ofstream out(dir / (sample.window + ".bin"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(sample.bytes.data()),
                  static_cast<std::streamsize>(sample.bytes.size()));
        if (!out) {
            std::cerr << "write-sample-blocks: cannot write " << (dir / sample.window).string() << ".bin\n";
            return 1;
        }
    }
    return 0;
}
