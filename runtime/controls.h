#pragma once

// The three kinds of control a window holds.

#include <QImage>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace verdalis::runtime {

// A push button: Enter presses it like Space, a caption too wide for it is
// broken between words into centred lines.
class PushButton final : public QPushButton {
public:
    PushButton(const QString& caption, QWidget* parent);
    const QString& caption() const { return caption_; }
    // The caption as drawn: broken into lines that fit the button's width.
    QString drawnCaption() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString caption_;
};

// Static text: opaque, left-aligned from its top-left corner, wrapped at
// words within its width, cut at its edges. Never takes the focus.
class TextLabel final : public QWidget {
public:
    TextLabel(const QString& text, QWidget* parent);
    // The text as drawn: broken into lines that fit the label's width, top
    // to bottom, one line height apart.
    QStringList drawnLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

// A picture at its natural size from the control's top-left corner.
class PictureControl final : public QWidget {
public:
    PictureControl(QImage picture, QWidget* parent);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace verdalis::runtime
