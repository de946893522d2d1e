#pragma once

// The stored form of one window: its identity, its own settings and its
// controls in stored order. Every setting is optional: a setting that the
// block does not store stays absent here, and its default belongs to whoever
// builds the window.

#include "guid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace verdalis::model {

using ByteView = std::span<const std::uint8_t>;

// Texts stay code page 1251 bytes (see cp1251.h to convert).
using Text = std::string;

enum class Kind : std::uint8_t {
    Label = 0x01,
    CommandButton = 0x04,
    Form = 0x0D,
    Image = 0x18,
};

// Left, top, width, height in twips.
struct ControlRect {
    std::uint16_t left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const ControlRect&, const ControlRect&) = default;
};
struct ClientRect {
    std::uint32_t left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const ClientRect&, const ClientRect&) = default;
};

enum class PictureFormat { Jpeg, Bitmap };

// A whole image file; `image` views the bytes where they lie, never a copy.
struct StoredPicture {
    PictureFormat format = PictureFormat::Jpeg;
    ByteView image;
};

struct FontValue {
    std::uint8_t version = 1;
    std::uint16_t charset = 0;
    std::uint8_t styleFlags = 0;
    std::uint16_t weight = 0;
    std::uint32_t sizeTimes10000 = 0;  // points times 10,000
    std::string name;                  // ASCII; stored with a one-byte length and no NUL
    friend bool operator==(const FontValue&, const FontValue&) = default;
};

using FourBytes = std::array<std::uint8_t, 4>;

// Fields stand in increasing tag order, which is also their stored order.
struct FormSettings {
    std::optional<Text> caption;               // 0x01
    std::optional<FourBytes> setting19;        // 0x19, always 01 00 42 00
    std::optional<StoredPicture> picture;      // 0x21
    std::optional<FourBytes> setting23;        // 0x23, always ff ff ff ff
    std::optional<Text> linkTopic;             // 0x24
    std::optional<bool> maxButton;             // 0x26
    std::optional<bool> minButton;             // 0x27
    std::optional<ClientRect> client;          // 0x35
    std::optional<std::uint8_t> setting3E;     // 0x3E, meaning unknown; kept as stored
    std::optional<std::uint8_t> showInTaskbar; // 0x44, 0 is False
    std::optional<std::uint8_t> startUpPosition; // 0x46
};

struct CommandButtonSettings {
    std::optional<Text> caption;           // 0x01
    std::optional<ControlRect> rect;       // 0x04
    std::optional<std::uint16_t> tabIndex; // 0x11
    std::optional<bool> cancel;            // 0x14
};

struct LabelSettings {
    std::optional<Text> caption;           // 0x01
    std::optional<ControlRect> rect;       // 0x05
    std::optional<std::uint16_t> tabIndex; // 0x12
    std::optional<FontValue> font;         // 0x25
};

struct ImageSettings {
    std::optional<StoredPicture> picture;  // 0x02
    std::optional<ControlRect> rect;       // 0x03
};

using ControlSettings = std::variant<CommandButtonSettings, LabelSettings, ImageSettings>;

constexpr Kind kindOf(const FormSettings&) { return Kind::Form; }
constexpr Kind kindOf(const CommandButtonSettings&) { return Kind::CommandButton; }
constexpr Kind kindOf(const LabelSettings&) { return Kind::Label; }
constexpr Kind kindOf(const ImageSettings&) { return Kind::Image; }

// "Form", "CommandButton", ...; empty for a byte that names no kind.
const char* kindName(Kind kind);

struct ControlDescription {
    std::uint8_t number = 0;  // 1 to the control count, unique within a window
    std::string name;         // ASCII
    ControlSettings settings;

    Kind kind() const;
};

struct WindowDescription {
    Guid windowId;
    Guid interfaceId;
    std::string name;  // ASCII, as the program table names the window
    FormSettings settings;
    std::vector<ControlDescription> controls;  // stored order; the control count is its size

    const ControlDescription* controlByNumber(std::uint8_t number) const;
    const ControlDescription* controlByName(std::string_view name) const;
};

// Why a block was refused: the window, where, and which rule.
struct ReadError {
    std::string window;
    std::size_t offset = 0;  // within the block, of the first byte that breaks the rule
    std::string rule;        // e.g. "after a control description expected 0x03 or 0x02, found 0x07"

    // "Form10: offset 0x49CE: after a control description expected 0x03 or 0x02, found 0x07"
    std::string message() const;
};

// Takes the block whole or not at all. Pictures in the result view `block`,
// which must outlive the description.
std::variant<WindowDescription, ReadError> readWindowDescription(ByteView block,
                                                                 std::string_view windowName);

// The block's exact bytes. Throws std::length_error where a value cannot be
// stored (a text over 65,535 bytes, more than 255 controls, ...).
std::vector<std::uint8_t> writeWindowDescription(const WindowDescription& description);

}  // namespace verdalis::model
