#pragma once

#include "app/model/window_description.h"
#include "app/model/window_interface.h"
#include "runtime/form_window.h"
#include "runtime/runtime_error.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace verdalis::runtime {

struct BuildFailure {
    model::Status status;
    FailureReason reason;
};

// A button of the window was pressed; it is known by its control number.
using ButtonPressed = std::function<void(std::uint8_t controlNumber)>;
// A stored picture to its image; null if it does not decode.
using PictureDecoder = std::function<QImage(const model::StoredPicture& picture)>;

// Builds the window whole from its description, pictures decoded, controls
// in stored order, placed as the description says; shows nothing.
std::variant<std::unique_ptr<FormWindow>, BuildFailure> buildWindow(const model::WindowDescription& description,
                                                                    const ButtonPressed& pressed,
                                                                    const PictureDecoder& decode);

}  // namespace verdalis::runtime
