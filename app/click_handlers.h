#pragma once

// The program's only code: one handler for the Click of each button, named
// after its window and button. The program table binds each by that name.

#include "app/model/window_interface.h"

namespace verdalis::handlers {

using model::WindowInterface;

// Main menu
void Form1_Command1_Click(WindowInterface& self);
void Form1_Command2_Click(WindowInterface& self);
void Form1_Command3_Click(WindowInterface& self);
void Form1_Command4_Click(WindowInterface& self);
void Form1_Command5_Click(WindowInterface& self);
void Form1_Command6_Click(WindowInterface& self);
void Form1_Command7_Click(WindowInterface& self);
void Form1_Command8_Click(WindowInterface& self);
void Form1_Command9_Click(WindowInterface& self);
void Form1_Command10_Click(WindowInterface& self);

// Articles and information windows
void Form2_Command1_Click(WindowInterface& self);
void Form3_Command1_Click(WindowInterface& self);
void Form4_Command1_Click(WindowInterface& self);
void Form5_Command1_Click(WindowInterface& self);
void Form6_Command1_Click(WindowInterface& self);
void Form7_Command1_Click(WindowInterface& self);
void Form15_Command1_Click(WindowInterface& self);
void Form16_Command1_Click(WindowInterface& self);

// Gallery
void Form8_Command1_Click(WindowInterface& self);
void Form9_Command1_Click(WindowInterface& self);
void Form9_Command2_Click(WindowInterface& self);
void Form10_Command1_Click(WindowInterface& self);
void Form10_Command2_Click(WindowInterface& self);
void Form11_Command1_Click(WindowInterface& self);
void Form11_Command2_Click(WindowInterface& self);
void Form12_Command1_Click(WindowInterface& self);
void Form12_Command2_Click(WindowInterface& self);
void Form13_Command1_Click(WindowInterface& self);
void Form13_Command2_Click(WindowInterface& self);
void Form14_Command1_Click(WindowInterface& self);
void Form14_Command2_Click(WindowInterface& self);

}  // namespace verdalis::handlers
