#include "app/instance_slots.h"

#include "app/program_table.h"

#include <array>
#include <stdexcept>
#include <string>

namespace verdalis::app {

namespace {
// Form2 to Form16; empty at start, each filled once and never cleared.
std::array<model::WindowInterface*, 15> slots{};
}  // namespace

WindowRef reach(Window window) {
    const std::uint16_t index = indexOf(window);
    if (index == 0 || index > slots.size())
        throw std::out_of_range("no instance slot for the window at " + std::to_string(index) + " in the program table");
    return {kProgramTable.windows[index], slots[index - 1u]};
}

}  // namespace verdalis::app
