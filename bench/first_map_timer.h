#pragma once

#include <chrono>
#include <string>

struct xcb_connection_t;

namespace verdalis::bench {

// Starts `executable` and returns the time from just before its start to the
// MapNotify of its first top-level window, watched on the X server itself:
// every window created on the root is followed, so the window manager's
// reparenting cannot hide the mapping. The process is ended afterwards.
std::chrono::duration<double, std::milli> timeToFirstMap(xcb_connection_t* connection,
                                                         const std::string& executable);

}  // namespace verdalis::bench
