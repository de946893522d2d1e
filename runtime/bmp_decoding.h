#pragma once

#include <QImage>

#include <cstdint>
#include <span>

namespace verdalis::runtime {

// A whole Windows bitmap file with a 40-byte information header, 24 bits per
// pixel and no compression, to 32-bit RGB. Null for anything else. Safe on
// any thread: it touches no shared state of Qt's.
QImage decodeBmp(std::span<const std::uint8_t> file);

}  // namespace verdalis::runtime
