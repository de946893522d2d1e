// verdalis-pack CONTENT_DIR OUT_DIR
// Writes the sixteen window blocks as OUT_DIR/Form1.bin ... Form16.bin and the
// program's window entries as OUT_DIR/program_windows.cpp.

#include "app/window_definitions.h"
#include "tools/packer/window_entries_source.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace verdalis;

// Program order: the main menu first, then the windows by number.
std::vector<model::WindowDescription> allWindows(authoring::Content& content) {
    std::vector<model::WindowDescription> reading = authoring::readingWindows(content);
    std::vector<model::WindowDescription> gallery = authoring::galleryWindows(content);
    std::vector<model::WindowDescription> windows;
    windows.push_back(authoring::mainMenuWindow(content));
    for (auto& w : reading) windows.push_back(std::move(w));
    for (auto& w : gallery) windows.push_back(std::move(w));
    std::sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) {
        return std::stoi(a.name.substr(4)) < std::stoi(b.name.substr(4));
    });
    return windows;
}

void writeFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: verdalis-pack CONTENT_DIR OUT_DIR\n";
        return 2;
    }
    try {
        authoring::Content content(argv[1]);
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);

        const std::vector<model::WindowDescription> windows = allWindows(content);
        std::vector<packer::PackedWindow> packed;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const model::WindowDescription& window = windows[i];
            if (window.name != "Form" + std::to_string(i + 1)) throw std::runtime_error("window out of order: " + window.name);
            std::vector<std::uint8_t> block = model::writeWindowDescription(window);
            // What the program will read must read.
            const auto readBack = model::readWindowDescription(block, window.name);
            if (const auto* error = std::get_if<model::ReadError>(&readBack)) throw std::runtime_error(error->message());
            writeFile(out / (window.name + ".bin"), block.data(), block.size());
            packed.push_back({&window, std::move(block)});
        }
        if (packed.size() != 16) throw std::runtime_error("expected sixteen windows");
        const std::string source = packer::windowEntriesSource(packed);
        writeFile(out / "program_windows.cpp", source.data(), source.size());
    } catch (const std::exception& error) {
        std::cerr << "verdalis-pack: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
