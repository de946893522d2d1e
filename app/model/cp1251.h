#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace verdalis::model {

// Every stored text is code page 1251; these are the only two ways across.

// For drawing and printing. Total: every byte has a character (0x98, unused
// in the code page, becomes U+FFFD).
std::string cp1251ToUtf8(std::string_view cp1251);

struct EncodingError {
    std::size_t offset = 0;      // byte offset of the character in the UTF-8 input
    char32_t character = 0;      // the offending code point; 0xFFFFFFFF for malformed UTF-8
    std::string message() const; // e.g. "character U+00E9 'é' at byte 12 has no code page 1251 form"
};

// For authoring content: refuses any character the code page cannot hold.
std::variant<std::string, EncodingError> utf8ToCp1251(std::string_view utf8);

}  // namespace verdalis::model
