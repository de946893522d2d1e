#include "hex_text.h"

namespace verdalis::model::detail {

namespace {

void appendDigits(std::string& out, std::uintmax_t value, int minDigits, const char* digits) {
    char buffer[2 * sizeof value];
    int count = 0;
    do {
        buffer[count++] = digits[value & 0xF];
        value >>= 4;
    } while (value != 0 || count < minDigits);
    while (count > 0) out += buffer[--count];
}

constexpr const char* kUpper = "0123456789ABCDEF";
constexpr const char* kLower = "0123456789abcdef";

}  // namespace

void appendHex(std::string& out, std::uintmax_t value, int minDigits) { appendDigits(out, value, minDigits, kUpper); }

std::string hexOffset(std::size_t offset) {
    std::string out = "0x";
    appendHex(out, offset, 4);
    return out;
}

std::string hexByte(std::uint8_t byte) {
    std::string out = "0x";
    appendHex(out, byte, 2);
    return out;
}

std::string hexBytes(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (std::uint8_t byte : bytes) {
        if (!out.empty()) out += ' ';
        appendDigits(out, byte, 2, kLower);
    }
    return out;
}

}  // namespace verdalis::model::detail
