#include "runtime/window_placement.h"

#include "runtime/x11_window_hints.h"

#include <QScreen>

namespace verdalis::runtime {

void placeWindow(QWidget& window, const QRect& storedClient, std::optional<std::uint8_t> startUpPosition) {
    if (!startUpPosition) {
        // Set before the first showing, this puts the client area exactly there.
        window.setGeometry(storedClient);
        return;
    }
    window.resize(storedClient.size());
    if (*startUpPosition != 1) return;

    // Centre the whole window, frame included; the frame is known only once
    // the window system has been asked for it.
    const QMargins frame = frameExtents(window);
    const QRect screen = window.screen()->geometry();
    const QSize outer = storedClient.size().grownBy(frame);
    const QPoint outerTopLeft(screen.x() + (screen.width() - outer.width()) / 2,
                              screen.y() + (screen.height() - outer.height()) / 2);
    window.setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), storedClient.size()));
}

}  // namespace verdalis::runtime
