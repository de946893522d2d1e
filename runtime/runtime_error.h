#pragma once

#include "app/model/window_interface.h"

#include <string>

namespace verdalis::runtime {

// The run time's error, raised out of a click handler and reported in the
// error box; after it the program ends.
struct RuntimeError {
    model::Status status;
    std::string window;       // the window whose operation failed
    std::string operation;    // "Show", "Visible", ...
    std::string description;  // in the user's words
};

// Raised by the ending service to leave the running handler at once.
struct ProgramEnd {};

// Statuses of the run time's own failures.
inline constexpr model::Status kStatusInvalidPicture = static_cast<model::Status>(0x800A01E1u);       // 481
inline constexpr model::Status kStatusInvalidDescription = static_cast<model::Status>(0x800A0145u);   // 325
inline constexpr model::Status kStatusInvalidArgument = static_cast<model::Status>(0x80070057u);
inline constexpr model::Status kStatusObjectRequired = static_cast<model::Status>(0x800A01A8u);       // 424

}  // namespace verdalis::runtime
