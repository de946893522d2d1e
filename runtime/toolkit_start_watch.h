#pragma once

#include <string>

namespace verdalis::runtime {

// The toolkit aborts when it finds no display to run on, with advice to
// reinstall that sends the user the wrong way. While it starts, its messages
// are held back; if it gives up, the user reads one plain line instead (which
// display, and that a graphical session is needed) and the program ends with
// status 1, without a core. Watching costs nothing when a display is there,
// where asking the display first would cost a connection of its own.
class ToolkitStartWatch {
public:
    explicit ToolkitStartWatch(std::string program);
    ~ToolkitStartWatch() { started(); }
    ToolkitStartWatch(const ToolkitStartWatch&) = delete;
    ToolkitStartWatch& operator=(const ToolkitStartWatch&) = delete;

    // The toolkit has started: what it said meanwhile is said after all.
    void started();
};

}  // namespace verdalis::runtime
