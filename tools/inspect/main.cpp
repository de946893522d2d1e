// verdalis-inspect FILE NAME: prints the window block in FILE, read as the
// window NAME. Exit status 0 when read, 1 when the block is refused, 2 for
// bad arguments or a file that cannot be read.

#include "app/model/window_description.h"
#include "description_printer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRefused = 1;
constexpr int kUsage = 2;

// The whole file, or nothing with `error` saying why (a directory fails here too).
std::optional<std::vector<std::uint8_t>> readFile(const char* path, std::string& error) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    const bool failed = std::ferror(file) != 0;
    if (failed) error = std::strerror(errno);
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: verdalis-inspect FILE NAME\n";
        return kUsage;
    }
    const char* path = argv[1];
    std::string error;
    const std::optional<std::vector<std::uint8_t>> block = readFile(path, error);
    if (!block) {
        std::cerr << "verdalis-inspect: cannot read " << path << ": " << error << '\n';
        return kUsage;
    }

    const auto result = verdalis::model::readWindowDescription(*block, argv[2]);
    if (const auto* refusal = std::get_if<verdalis::model::ReadError>(&result)) {
        std::cerr << refusal->message() << '\n';
        return kRefused;
    }
    verdalis::inspect::printDescription(std::cout, std::get<verdalis::model::WindowDescription>(result), block->size());
    return 0;
}
