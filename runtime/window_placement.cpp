#include "runtime/window_placement.h"

#include <QScreen>

namespace verdalis::runtime {

namespace {
constexpr std::uint8_t kCentreOnScreen = 1;
}

WindowPlacement::WindowPlacement(QWidget& window, const QRect& storedClient,
                                 std::optional<std::uint8_t> startUpPosition)
    : window_(window), storedClient_(storedClient), startUpPosition_(startUpPosition) {
    // Centring takes the whole window, frame included, and the frame is
    // known only once the window manager has been asked for it.
    if (startUpPosition_ == kCentreOnScreen) frame_.emplace(window_);
}

void WindowPlacement::place() {
    if (!startUpPosition_) {
        // Set before the first showing, this puts the client area exactly there.
        window_.setGeometry(storedClient_);
        return;
    }
    window_.resize(storedClient_.size());
    if (!frame_) return;

    const QMargins frame = frame_->wait();
    const QRect screen = window_.screen()->geometry();
    const QSize outer = storedClient_.size().grownBy(frame);
    const QPoint outerTopLeft(screen.x() + (screen.width() - outer.width()) / 2,
                              screen.y() + (screen.height() - outer.height()) / 2);
    window_.setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), storedClient_.size()));
}

}  // namespace verdalis::runtime
