#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace verdalis::runtime {

class PushButton;

// A top-level window built from its description: background colour, the
// background picture at natural size, and its controls.
class FormWindow final : public QWidget {
public:
    FormWindow();

    void setBackgroundPicture(QImage picture) { background_ = std::move(picture); }
    const QImage& backgroundPicture() const { return background_; }
    void setCancelButton(PushButton* button) { cancel_ = button; }

    // At the first showing the controls come out only once the mapping has
    // been asked for: shown with the window, their first announcement to
    // assistive technology would set that up and hold the mapping back.
    // Shown again, the window is as it was hidden: place, size and state.
    void setVisible(bool visible) override;

    // The window system closed the window, or another program destroyed it: it is unloaded.
    std::function<void()> onClosed;
    // Before every showing (the taskbar hint must be written again each time).
    std::function<void()> onShowing;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showAgain();
    void closed();

    QImage background_;
    PushButton* cancel_ = nullptr;
    bool shownBefore_ = false;
    Qt::WindowStates hiddenIn_;
};

}  // namespace verdalis::runtime
