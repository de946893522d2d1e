#pragma once

#include <QImage>

#include <cstdint>
#include <span>

namespace verdalis::runtime {

// A whole JPEG file, baseline or progressive, to 32-bit RGB. Null if it does
// not decode. Safe on any thread: it touches no shared state of Qt's.
QImage decodeJpeg(std::span<const std::uint8_t> file);

}  // namespace verdalis::runtime
