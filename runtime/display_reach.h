#pragma once

#include <optional>
#include <string>

namespace verdalis::runtime {

// Asked before the toolkit starts: can the display that the toolkit would
// choose be reached? Nothing if so, or if the platform chosen needs no
// display of ours to look for (an offscreen one, say); otherwise which
// display failed and that a graphical session is needed, in the user's words.
std::optional<std::string> unreachableDisplay();

}  // namespace verdalis::runtime
