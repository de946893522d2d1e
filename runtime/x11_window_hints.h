#pragma once

#include <QMargins>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace verdalis::runtime {

// The frame that the window manager will put around the window, asked of it
// ahead of mapping; zero where there is no X11 window manager to ask.
class FrameExtentsQuery {
public:
    explicit FrameExtentsQuery(QWidget& window);  // sends the question
    QMargins wait();                              // the answer, or zero after a short while

private:
    // Where there is no X11 these go unused.
    [[maybe_unused]] QWidget& window_;
    [[maybe_unused]] bool asked_ = false;
    [[maybe_unused]] std::uint32_t extentsAtom_ = 0;
};

// No taskbar button. Must be written before every showing: the window
// manager drops the state when a window is withdrawn.
void keepOffTaskbar(QWidget& window);

// A window mapped again with its maximised or full-screen state already set
// is taken by the window manager (IceWM, for one) as normal at that size, so
// that restoring it changes nothing. It is mapped normal instead, where the
// window manager left it when it was hidden, and asked into the state it had
// right after.
class StateAfterMapping {
public:
    StateAfterMapping(QWidget& window, Qt::WindowStates hiddenIn);  // before the showing
    void ask();                                                     // right after it

private:
    [[maybe_unused]] QWidget& window_;
    Qt::WindowStates state_;
};

// Calls `destroyedElsewhere` when another client destroys the window.
void watchForDestruction(QWidget& window, std::function<void()> destroyedElsewhere);

}  // namespace verdalis::runtime
