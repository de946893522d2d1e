#pragma once

#include "app/model/window_description.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdalis::packer {

struct PackedWindow {
    const model::WindowDescription* description;
    std::vector<std::uint8_t> block;
};

// C++ source defining the window entries: each block as constant data, and
// each window's control table with its event tables, binding the Click of
// every button to the handler named after its window and button.
std::string windowEntriesSource(const std::vector<PackedWindow>& windows);

}  // namespace verdalis::packer
