#pragma once

// The pixel size that an image file's own header states, where it states one.

#include "app/model/window_description.h"

#include <cstdint>
#include <optional>

namespace verdalis::inspect {

struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// From a JPEG's frame header or a bitmap's information header; nothing when
// the header holds none, which a stored picture is allowed to be.
std::optional<PixelSize> pixelSize(const model::StoredPicture& picture);

}  // namespace verdalis::inspect
