#pragma once

// The sixteen windows and their controls as the program must store them,
// written down apart from the window definitions so that a slip in either
// shows as a difference.

#include "app/model/program_table.h"
#include "app/model/window_description.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace verdalis::program_tests {

struct ExpectedPicture {
    model::PictureFormat format;
    std::uint32_t width, height;  // pixels
};

// A quoted text of the program's own, a content text of any wording, or none.
struct ExpectedCaption {
    enum class What { Absent, Content, Text } what;
    const char* utf8 = nullptr;
};

struct ExpectedControl {
    const char* name;
    model::Kind kind;
    std::uint8_t number;
    model::ControlRect rect;
    std::optional<std::uint16_t> tabIndex{};   // none for an Image
    ExpectedCaption caption{};                 // Absent for an Image
    bool cancel = false;                       // stored True, or absent
    bool font = false;                         // the one stored font, or absent
    std::optional<ExpectedPicture> picture{};  // an Image's picture
    model::ClickHandler click = nullptr;       // a button's own handler
};

struct ExpectedWindow {
    const char* name;
    const char* caption;
    model::ClientRect client;
    std::optional<std::uint8_t> startUpPosition;
    std::optional<ExpectedPicture> picture;
    bool mainMenuFrame;  // MaxButton, MinButton False; 0x3E and 0x44 both 0
    std::vector<ExpectedControl> controls;  // stored order
};

// Program order, Form1 to Form16.
std::span<const ExpectedWindow> expectedWindows();

// The font of Label1 on Form4.
model::FontValue expectedTitleFont();

}  // namespace verdalis::program_tests
