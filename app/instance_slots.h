#pragma once

#include "app/handler_frame.h"
#include "app/windows.h"

namespace verdalis::app {

// The window as the program's code reaches it, through its instance slot.
// The start-up window Form1 has none: no code reaches it.
WindowRef reach(Window window);

}  // namespace verdalis::app
