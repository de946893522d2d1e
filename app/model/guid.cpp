#include "guid.h"

namespace verdalis::model {

std::string Guid::toString() const {
    // The first three groups are stored little-endian, the last eight bytes as written.
    static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    static constexpr const char* kDigits = "0123456789ABCDEF";
    std::string out = "{";
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        const std::uint8_t byte = bytes[static_cast<std::size_t>(kOrder[i])];
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
    }
    out += '}';
    return out;
}

}  // namespace verdalis::model
