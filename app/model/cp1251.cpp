#include "cp1251.h"

#include "hex_text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace verdalis::model {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMalformed = 0xFFFFFFFF;

// 0x80 to 0xBF; 0x98 has no character. 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char32_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,       0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, kReplacement, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490,       0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406,       0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char32_t toUnicode(std::uint8_t byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return 0x0410 + (byte - 0xC0u);
    return kHigh[byte - 0x80u];
}

std::optional<std::uint8_t> toCp1251(char32_t c) {
    if (c < 0x80) return static_cast<std::uint8_t>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<std::uint8_t>(0xC0 + (c - 0x0410));
    if (c == kReplacement) return std::nullopt;
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c) {
    auto put = [&out](std::uint32_t value) { out += static_cast<char>(static_cast<std::uint8_t>(value)); };
    const std::uint32_t v = c;
    if (v < 0x80) {
        put(v);
    } else if (v < 0x800) {
        put(0xC0 | (v >> 6));
        put(0x80 | (v & 0x3F));
    } else if (v < 0x10000) {
        put(0xE0 | (v >> 12));
        put(0x80 | ((v >> 6) & 0x3F));
        put(0x80 | (v & 0x3F));
    } else {
        put(0xF0 | (v >> 18));
        put(0x80 | ((v >> 12) & 0x3F));
        put(0x80 | ((v >> 6) & 0x3F));
        put(0x80 | (v & 0x3F));
    }
}

// One scalar value from the front of `utf8`, with its length in bytes;
// nothing for overlong forms, surrogates, values past U+10FFFF and cut sequences.
std::optional<std::pair<char32_t, std::size_t>> decodeUtf8(std::string_view utf8) {
    const auto lead = static_cast<std::uint8_t>(utf8[0]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) return std::pair<char32_t, std::size_t>{lead, 1};
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07u, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (utf8.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(utf8[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return std::pair<char32_t, std::size_t>{value, length};
}

std::string codePoint(char32_t c) {
    std::string out = "U+";
    detail::appendHex(out, c, 4);
    return out;
}

}  // namespace

std::string cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (char byte : cp1251) appendUtf8(out, toUnicode(static_cast<std::uint8_t>(byte)));
    return out;
}

std::string EncodingError::message() const {
    if (character == kMalformed) return "malformed UTF-8 at byte " + std::to_string(offset);
    std::string shown = codePoint(character);
    // C1 controls would print as nothing, or worse.
    if (character >= 0xA0) {
        shown += " '";
        appendUtf8(shown, character);
        shown += '\'';
    }
    return "character " + shown + " at byte " + std::to_string(offset) + " has no code page 1251 form";
}

std::variant<std::string, EncodingError> utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const auto decoded = decodeUtf8(utf8.substr(offset));
        if (!decoded) return EncodingError{offset, kMalformed};
        const auto byte = toCp1251(decoded->first);
        if (!byte) return EncodingError{offset, decoded->first};
        out += static_cast<char>(*byte);
        offset += decoded->second;
    }
    return out;
}

}  // namespace verdalis::model
