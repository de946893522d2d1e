#include "app/click_handlers.h"
#include "app/instance_slots.h"

namespace verdalis::handlers {

using app::reach;
using app::Window;

void Form2_Command1_Click(WindowInterface& self) { app::hidingHandler(self, reach(Window::Form2)); }
void Form3_Command1_Click(WindowInterface& self) { app::hidingHandler(self, reach(Window::Form3)); }
void Form4_Command1_Click(WindowInterface& self) { app::hidingHandler(self, reach(Window::Form4)); }
void Form5_Command1_Click(WindowInterface& self) { app::hidingHandler(self, reach(Window::Form5)); }
void Form6_Command1_Click(WindowInterface& self) { app::hidingHandler(self, reach(Window::Form6)); }
void Form7_Command1_Click(WindowInterface& self) { app::hidingHandler(self, reach(Window::Form7)); }
void Form15_Command1_Click(WindowInterface& self) { app::hidingHandler(self, reach(Window::Form15)); }
void Form16_Command1_Click(WindowInterface& self) { app::hidingHandler(self, reach(Window::Form16)); }

}  // namespace verdalis::handlers
