#pragma once

#include "app/model/window_interface.h"

#include <string>

namespace verdalis::runtime {

// Why something failed: in the user's words, and, where there is more to
// say, the technical detail for whoever mends it.
struct FailureReason {
    std::string description;
    std::string detail = {};  // empty where the description says it all
};

// The run time's error, raised out of a click handler and reported in the
// error box; after it the program ends.
struct RuntimeError {
    model::Status status;
    std::string window;     // the window whose operation failed
    std::string operation;  // "Show", "Visible", ...
    FailureReason reason;
};

// Raised by the ending service to leave the running handler at once.
struct ProgramEnd {};

// Statuses of the run time's own failures.
inline constexpr model::Status kStatusOutOfMemory = static_cast<model::Status>(0x800A0007u);          // 7
inline constexpr model::Status kStatusInternalError = static_cast<model::Status>(0x800A0033u);        // 51
inline constexpr model::Status kStatusInvalidPicture = static_cast<model::Status>(0x800A01E1u);       // 481
inline constexpr model::Status kStatusInvalidDescription = static_cast<model::Status>(0x800A0145u);   // 325
inline constexpr model::Status kStatusInvalidArgument = static_cast<model::Status>(0x80070057u);
inline constexpr model::Status kStatusObjectRequired = static_cast<model::Status>(0x800A01A8u);       // 424

}  // namespace verdalis::runtime
