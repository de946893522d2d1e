#pragma once

// The one frame every click handler shares, in its four shapes.

#include "app/model/program_table.h"
#include "app/model/window_interface.h"

namespace verdalis::app {

// A window as a handler reaches it: its entry and its instance slot.
struct WindowRef {
    const model::WindowEntry& entry;
    model::WindowInterface*& slot;
};

// Shows the target, modeless and without an owner.
void openingHandler(model::WindowInterface& self, WindowRef target);
// Ends the program.
void endingHandler(model::WindowInterface& self);
// Hides the handler's own window.
void hidingHandler(model::WindowInterface& self, WindowRef own);
// Shows the target first, then hides the handler's own window.
void navigationHandler(model::WindowInterface& self, WindowRef target, WindowRef own);

}  // namespace verdalis::app
