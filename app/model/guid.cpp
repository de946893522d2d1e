#include "guid.h"

#include "hex_text.h"

namespace verdalis::model {

std::string Guid::toString() const {
    // The first three groups are stored little-endian, the last eight bytes as written.
    static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    std::string out = "{";
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        detail::appendHex(out, bytes[static_cast<std::size_t>(kOrder[i])], 2);
    }
    out += '}';
    return out;
}

}  // namespace verdalis::model
