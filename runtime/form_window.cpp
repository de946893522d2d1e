#include "runtime/form_window.h"

#include "runtime/controls.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace verdalis::runtime {

FormWindow::FormWindow() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void FormWindow::setVisible(bool visible) {
    if (!visible || shownBefore_) {
        QWidget::setVisible(visible);
        return;
    }
    shownBefore_ = true;
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) control->hide();
    QWidget::setVisible(true);
    // Still before the first paint: the window shows whole.
    for (QWidget* control : controls) control->show();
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
    if (onClosed) onClosed();
}

void FormWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && onShowing) onShowing();
    QWidget::showEvent(event);
}

}  // namespace verdalis::runtime
