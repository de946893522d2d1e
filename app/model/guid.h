#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace verdalis::model {

// A 16-byte identifier, kept in the byte order it is stored in
// (DWORD, two WORDs little-endian, then eight bytes as written).
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    friend bool operator==(const Guid&, const Guid&) = default;

    // "{33AD4F3A-6699-11CF-B70C-00AA0060D393}"
    std::string toString() const;
};

// The identifier of the window kind; the head of every window block and the
// kind of every window's own control entry carry it.
inline constexpr Guid kFormClassId{{0x3a, 0x4f, 0xad, 0x33, 0x99, 0x66, 0xcf, 0x11,
                                    0xb7, 0x0c, 0x00, 0xaa, 0x00, 0x60, 0xd3, 0x93}};

}  // namespace verdalis::model
