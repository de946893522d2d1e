#pragma once

#include "runtime/x11_window_hints.h"

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace verdalis::runtime {

// Places a window being built: the client area at its stored place (no
// start-up position), the whole window centred on the screen (1), or where
// the window system puts a new window (3, and any other value). Made before
// the rest of the window is built, so that the window manager's answer on
// the frame comes while the pictures decode.
class WindowPlacement {
public:
    WindowPlacement(QWidget& window, const QRect& storedClient, std::optional<std::uint8_t> startUpPosition);
    void place();

private:
    QWidget& window_;
    QRect storedClient_;
    std::optional<std::uint8_t> startUpPosition_;
    std::optional<FrameExtentsQuery> frame_;
};

}  // namespace verdalis::runtime
