#pragma once

#include <optional>
#include <string>

struct xcb_connection_t;

namespace verdalis::runtime {

// Asked before the toolkit starts: can the display that the toolkit would
// choose be reached? An X server resets when its last client leaves and
// refuses connections while it does, so the connection made to ask is held
// until the toolkit has made its own.
class DisplayReach {
public:
    DisplayReach();
    ~DisplayReach();
    DisplayReach(const DisplayReach&) = delete;
    DisplayReach& operator=(const DisplayReach&) = delete;

    // Nothing if the display can be reached, or if the platform chosen needs
    // no display of ours to look for (an offscreen one, say); otherwise which
    // display failed and that a graphical session is needed, in the user's words.
    const std::optional<std::string>& failure() const { return failure_; }

    // The toolkit has connected: the connection made to ask goes.
    void release();

private:
    [[maybe_unused]] xcb_connection_t* x11_ = nullptr;  // held only where X11 is
    std::optional<std::string> failure_;
};

}  // namespace verdalis::runtime
