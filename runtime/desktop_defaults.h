#pragma once

namespace verdalis::runtime {

// What every window takes where its description stores nothing: the dialog
// font, the program's icon, and no quitting behind the program's back.
void applyDesktopDefaults();

}  // namespace verdalis::runtime
