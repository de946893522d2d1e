#include "picture_size.h"

#include <cstdint>

namespace verdalis::inspect {

namespace {

std::uint32_t be16(model::ByteView b, std::size_t at) { return static_cast<std::uint32_t>(b[at] << 8 | b[at + 1]); }
std::uint32_t le16(model::ByteView b, std::size_t at) { return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8); }
std::uint32_t le32(model::ByteView b, std::size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

bool isFrameHeader(std::uint8_t marker) {
    // SOF0 to SOF15, less DHT, JPG and DAC, which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first frame header; stops at the first scan.
std::optional<PixelSize> jpegSize(model::ByteView image) {
    std::size_t at = 2;
    while (at + 4 <= image.size()) {
        if (image[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = image[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length of their own
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;
        const std::uint32_t length = be16(image, at);
        if (length < 2) return std::nullopt;
        if (isFrameHeader(marker)) {
            if (length < 7 || at + 7 > image.size()) return std::nullopt;
            return PixelSize{be16(image, at + 5), be16(image, at + 3)};
        }
        at += length;
    }
    return std::nullopt;
}

std::optional<PixelSize> bitmapSize(model::ByteView image) {
    if (image.size() < 18) return std::nullopt;
    const std::uint32_t headerSize = le32(image, 14);
    if (headerSize == 12 && image.size() >= 22) return PixelSize{le16(image, 18), le16(image, 20)};
    if (headerSize < 40 || image.size() < 26) return std::nullopt;
    // A negative height means rows stored from the top down.
    const auto height = static_cast<std::int32_t>(le32(image, 22));
    const std::uint32_t rows =
        height < 0 ? 0u - static_cast<std::uint32_t>(height) : static_cast<std::uint32_t>(height);
    return PixelSize{le32(image, 18), rows};
}

}  // namespace

std::optional<PixelSize> pixelSize(const model::StoredPicture& picture) {
    return picture.format == model::PictureFormat::Jpeg ? jpegSize(picture.image) : bitmapSize(picture.image);
}

}  // namespace verdalis::inspect
