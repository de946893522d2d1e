#include "app/click_handlers.h"
#include "app/instance_slots.h"

namespace verdalis::handlers {

using app::reach;
using app::Window;

void Form1_Command1_Click(WindowInterface& self) { app::openingHandler(self, reach(Window::Form2)); }
void Form1_Command2_Click(WindowInterface& self) { app::openingHandler(self, reach(Window::Form3)); }
void Form1_Command3_Click(WindowInterface& self) { app::openingHandler(self, reach(Window::Form4)); }
void Form1_Command4_Click(WindowInterface& self) { app::endingHandler(self); }
void Form1_Command5_Click(WindowInterface& self) { app::openingHandler(self, reach(Window::Form5)); }
void Form1_Command6_Click(WindowInterface& self) { app::openingHandler(self, reach(Window::Form6)); }
void Form1_Command7_Click(WindowInterface& self) { app::openingHandler(self, reach(Window::Form7)); }
void Form1_Command8_Click(WindowInterface& self) { app::openingHandler(self, reach(Window::Form8)); }
void Form1_Command9_Click(WindowInterface& self) { app::openingHandler(self, reach(Window::Form15)); }
void Form1_Command10_Click(WindowInterface& self) { app::openingHandler(self, reach(Window::Form16)); }

}  // namespace verdalis::handlers
