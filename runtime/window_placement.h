#pragma once

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace verdalis::runtime {

// Places a window being built: the client area at its stored place
// (no start-up position), the whole window centred on the screen (1), or
// where the window system puts a new window (3, and any other value).
void placeWindow(QWidget& window, const QRect& storedClient, std::optional<std::uint8_t> startUpPosition);

}  // namespace verdalis::runtime
