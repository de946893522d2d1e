#include "app/click_handlers.h"
#include "app/instance_slots.h"

// The order of the pictures lives here and nowhere else.

namespace verdalis::handlers {

using app::navigationHandler;
using app::reach;
using app::Window;

void Form8_Command1_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form9), reach(Window::Form8)); }
void Form9_Command1_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form10), reach(Window::Form9)); }
void Form9_Command2_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form8), reach(Window::Form9)); }
void Form10_Command1_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form11), reach(Window::Form10)); }
void Form10_Command2_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form9), reach(Window::Form10)); }
void Form11_Command1_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form12), reach(Window::Form11)); }
void Form11_Command2_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form10), reach(Window::Form11)); }
void Form12_Command1_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form11), reach(Window::Form12)); }
void Form12_Command2_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form13), reach(Window::Form12)); }
void Form13_Command1_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form14), reach(Window::Form13)); }
void Form13_Command2_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form12), reach(Window::Form13)); }
void Form14_Command1_Click(WindowInterface& self) { app::hidingHandler(self, reach(Window::Form14)); }
void Form14_Command2_Click(WindowInterface& self) { navigationHandler(self, reach(Window::Form13), reach(Window::Form14)); }

}  // namespace verdalis::handlers
