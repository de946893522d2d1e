#pragma once

#include <QMargins>
#include <QWidget>

#include <cstdint>

namespace verdalis::runtime {

// The frame that the window manager will put around the window, asked of it
// ahead of mapping; zero where there is no X11 window manager to ask.
class FrameExtentsQuery {
public:
    explicit FrameExtentsQuery(QWidget& window);  // sends the question
    QMargins wait();                              // the answer, or zero after a short while

private:
    QWidget& window_;
    bool asked_ = false;
    std::uint32_t extentsAtom_ = 0;
};

// No taskbar button. Must be written before every showing: the window
// manager drops the state when a window is withdrawn.
void keepOffTaskbar(QWidget& window);

}  // namespace verdalis::runtime
