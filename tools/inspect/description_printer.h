#pragma once

// A window description as a maintainer reads it: header, then each record
// with its settings in stored order, one setting a line.

#include "app/model/window_description.h"

#include <cstddef>
#include <ostream>

namespace verdalis::inspect {

void printDescription(std::ostream& out, const model::WindowDescription& window, std::size_t blockSize);

}  // namespace verdalis::inspect
