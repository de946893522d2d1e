#pragma once

#include <cstdint>

namespace verdalis::app {

// The sixteen windows by their place in the program table.
enum class Window : std::uint16_t {
    Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8,
    Form9, Form10, Form11, Form12, Form13, Form14, Form15, Form16,
};

inline constexpr std::uint16_t indexOf(Window window) { return static_cast<std::uint16_t>(window); }

}  // namespace verdalis::app
