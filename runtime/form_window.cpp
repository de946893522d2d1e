#include "runtime/form_window.h"

#include "runtime/controls.h"
#include "runtime/x11_window_hints.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace verdalis::runtime {

FormWindow::FormWindow() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Destroyed by another program, the window is gone as if closed.
    watchForDestruction(*this, [this] { closed(); });
}

void FormWindow::setVisible(bool visible) {
    if (!visible && isVisible()) {
        // Taken now: the window manager drops the state of a window that it
        // withdraws, and the toolkit may read that as normal.
        hiddenIn_ = windowState();
    }
    if (!visible || isVisible()) {
        QWidget::setVisible(visible);
        return;
    }
    if (shownBefore_) {
        showAgain();
        return;
    }
    shownBefore_ = true;
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) control->hide();
    QWidget::setVisible(true);
    // Still before the first paint: the window shows whole.
    for (QWidget* control : controls) control->show();
}

void FormWindow::showAgain() {
    // Wherever the window manager placed it or the user moved it, there it
    // stays: asked for no place, the window manager would place it afresh.
    windowHandle()->setPosition(windowHandle()->position());
    StateAfterMapping state(*this, hiddenIn_);
    QWidget::setVisible(true);
    state.ask();
}

void FormWindow::closed() {
    if (onClosed) onClosed();
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!background_.isNull()) painter.drawImage(0, 0, background_);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancel_ != nullptr) {
        cancel_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    closed();
}

void FormWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && onShowing) onShowing();
    QWidget::showEvent(event);
}

}  // namespace verdalis::runtime
