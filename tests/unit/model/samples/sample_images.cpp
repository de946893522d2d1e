#include "sample_images.h"

#include <stdexcept>

namespace verdalis::samples {

namespace {

void put16be(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void put16le(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32le(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16le(out, static_cast<std::uint16_t>(value));
    put16le(out, static_cast<std::uint16_t>(value >> 16));
}

void appendJfifHeader(std::vector<std::uint8_t>& out) {
    out.insert(out.end(), {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J',  'F',  'I',  'F',
                           0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00});
}

// Every byte value, markers of the window format among them.
void fillAndEnd(std::vector<std::uint8_t>& out, std::size_t length) {
    if (out.size() + 2 > length) throw std::invalid_argument("image length too small for its headers");
    for (std::size_t i = 0; out.size() < length - 2; ++i) out.push_back(static_cast<std::uint8_t>(i * 7));
    out.insert(out.end(), {0xFF, 0xD9});
}

}  // namespace

std::vector<std::uint8_t> jpegFile(std::size_t length, std::uint16_t width, std::uint16_t height) {
    std::vector<std::uint8_t> out;
    out.reserve(length);
    appendJfifHeader(out);
    out.insert(out.end(), {0xFF, 0xC0, 0x00, 0x11, 0x08});
    put16be(out, height);
    put16be(out, width);
    out.insert(out.end(), {0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01});
    out.insert(out.end(), {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00});
    fillAndEnd(out, length);
    return out;
}

std::vector<std::uint8_t> jpegFileWithoutFrame(std::size_t length) {
    std::vector<std::uint8_t> out;
    out.reserve(length);
    appendJfifHeader(out);
    fillAndEnd(out, length);
    return out;
}

std::vector<std::uint8_t> bitmapFile(std::uint32_t width, std::uint32_t height) {
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * height;
    const std::uint32_t fileSize = 54 + pixelBytes;
    std::vector<std::uint8_t> out;
    out.reserve(fileSize);
    out.insert(out.end(), {'B', 'M'});
    put32le(out, fileSize);
    put32le(out, 0);
    put32le(out, 54);
    put32le(out, 40);
    put32le(out, width);
    put32le(out, height);
    put16le(out, 1);
    put16le(out, 24);
    put32le(out, 0);
    put32le(out, pixelBytes);
    put32le(out, 0);
    put32le(out, 0);
    put32le(out, 0);
    put32le(out, 0);
    for (std::uint32_t i = 0; i < pixelBytes; ++i) out.push_back(static_cast<std::uint8_t>(i * 13));
    return out;
}

}  // namespace verdalis::samples
