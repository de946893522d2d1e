#pragma once

// Image files whole enough for the window format: right marker, size fields
// and pixel size in the header, filled with every byte value to the length asked.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace verdalis::samples {

// Start of image, a JFIF header, a baseline frame header giving the pixel size,
// a scan header, filler, end of image. At least 55 bytes.
std::vector<std::uint8_t> jpegFile(std::size_t length, std::uint16_t width, std::uint16_t height);

// As jpegFile but without a frame header, so nothing gives a pixel size.
std::vector<std::uint8_t> jpegFileWithoutFrame(std::size_t length);

// Uncompressed, 24 bits per pixel, 40-byte information header, rows bottom up.
std::vector<std::uint8_t> bitmapFile(std::uint32_t width, std::uint32_t height);

}  // namespace verdalis::samples
