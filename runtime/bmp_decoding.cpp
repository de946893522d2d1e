#include "runtime/bmp_decoding.h"

#include "runtime/image_memory.h"

#include <cstdlib>

namespace verdalis::runtime {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::int32_t i32(std::span<const std::uint8_t> b, std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); }

}  // namespace

QImage decodeBmp(std::span<const std::uint8_t> file) {
    if (file.size() < kFileHeaderBytes + kInfoHeaderBytes || file[0] != 'B' || file[1] != 'M') return {};
    const std::uint32_t pixelsAt = u32(file, 10);
    const std::size_t info = kFileHeaderBytes;
    const std::int32_t width = i32(file, info + 4);
    const std::int32_t height = i32(file, info + 8);
    if (u32(file, info) != kInfoHeaderBytes || u16(file, info + 12) != 1 || u16(file, info + 14) != 24 ||
        u32(file, info + 16) != 0 || width <= 0 || height == 0 || height == INT32_MIN)
        return {};

    // Rows run from the bottom up unless the height is negative; each is
    // padded to a multiple of four bytes.
    const bool bottomUp = height > 0;
    const std::size_t rows = static_cast<std::size_t>(std::abs(height));
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    if (pixelsAt > file.size() || (file.size() - pixelsAt) / stride < rows) return {};

    QImage image = committedImage(width, static_cast<int>(rows));
    if (image.isNull()) return {};
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* in = file.data() + pixelsAt + (bottomUp ? rows - 1 - y : y) * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::int32_t x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

}  // namespace verdalis::runtime
