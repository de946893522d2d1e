#pragma once

// The one interface through which the program's code acts on a window.

#include <cstdint>

namespace verdalis::model {

// A status: zero or more is success, negative is failure.
using Status = std::int32_t;
inline constexpr Status kStatusOk = 0;

// An optional argument left out travels as VT_ERROR carrying DISP_E_PARAMNOTFOUND.
inline constexpr std::uint16_t VT_ERROR = 10;
inline constexpr Status DISP_E_PARAMNOTFOUND = static_cast<Status>(0x80020004u);

struct Variant {
    std::uint16_t vt = VT_ERROR;
    Status scode = DISP_E_PARAMNOTFOUND;
};
inline constexpr Variant kArgumentOmitted{};

// The operations in the order the interface holds them; a failure report
// names the operation by this place.
enum class InterfaceMethod : std::uint8_t { AddRef, Release, SetVisible, Show };

class WindowInterface {
public:
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
    virtual Status setVisible(bool visible) = 0;
    // Modeless without an owner when both arguments are omitted.
    virtual Status Show(const Variant& modal, const Variant& owner) = 0;

protected:
    ~WindowInterface() = default;
};

}  // namespace verdalis::model
