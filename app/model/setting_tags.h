#pragma once

// The tag of each setting in a property stream; every kind has a table of its own.

#include <cstdint>

namespace verdalis::model::tags {

namespace form {
inline constexpr std::uint8_t kCaption = 0x01;
inline constexpr std::uint8_t kSetting19 = 0x19;
inline constexpr std::uint8_t kPicture = 0x21;
inline constexpr std::uint8_t kSetting23 = 0x23;
inline constexpr std::uint8_t kLinkTopic = 0x24;
inline constexpr std::uint8_t kMaxButton = 0x26;
inline constexpr std::uint8_t kMinButton = 0x27;
inline constexpr std::uint8_t kClient = 0x35;
inline constexpr std::uint8_t kSetting3E = 0x3E;
inline constexpr std::uint8_t kShowInTaskbar = 0x44;
inline constexpr std::uint8_t kStartUpPosition = 0x46;
}  // namespace form

namespace button {
inline constexpr std::uint8_t kCaption = 0x01;
inline constexpr std::uint8_t kRect = 0x04;
inline constexpr std::uint8_t kTabIndex = 0x11;
inline constexpr std::uint8_t kCancel = 0x14;
}  // namespace button

namespace label {
inline constexpr std::uint8_t kCaption = 0x01;
inline constexpr std::uint8_t kRect = 0x05;
inline constexpr std::uint8_t kTabIndex = 0x12;
inline constexpr std::uint8_t kFont = 0x25;
}  // namespace label

namespace image {
inline constexpr std::uint8_t kPicture = 0x02;
inline constexpr std::uint8_t kRect = 0x03;
}  // namespace image

}  // namespace verdalis::model::tags
