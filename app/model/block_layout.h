#pragma once

// The fixed bytes that frame a window block, shared by its reader and writer.

#include <array>
#include <cstddef>
#include <cstdint>

namespace verdalis::model::layout {

inline constexpr std::array<std::uint8_t, 4> kMagic{0xff, 0xcc, 0x31, 0x00};
inline constexpr std::size_t kReservedBytes = 36;
inline constexpr std::size_t kBodyLengthOffset = 0x59;

inline constexpr std::uint8_t kClosingByte = 0xFF;
inline constexpr std::uint8_t kListOpener = 0x01;
inline constexpr std::uint8_t kAnotherControl = 0x03;
inline constexpr std::uint8_t kListEnd = 0x02;
inline constexpr std::uint8_t kEndMarker = 0x04;

inline constexpr std::array<std::uint8_t, 4> kPictureMagic{0x6c, 0x74, 0x00, 0x00};

}  // namespace verdalis::model::layout
