#include "runtime/controls.h"

#include "runtime/text_layout.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace verdalis::runtime {

namespace {

MeasureWidth measureWith(const QFontMetrics& metrics) {
    return [metrics](std::u16string_view run) {
        return metrics.horizontalAdvance(
            QString(reinterpret_cast<const QChar*>(run.data()), static_cast<qsizetype>(run.size())));
    };
}

std::u16string_view view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// No caption holds an access key: an ampersand is drawn as it stands.
QString withoutAccessKeys(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

}  // namespace

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(parent), caption_(caption) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void PushButton::showEvent(QShowEvent* event) {
    // The plain caption, for assistive technology, given once the button
    // first shows: any earlier, telling it would set that technology up
    // before the window maps. The lines are laid out when drawn.
    setText(withoutAccessKeys(caption_));
    QPushButton::showEvent(event);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QString PushButton::drawnCaption() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    QStringList lines;
    for (const TextLine& line : layoutText(view(caption_), width() - margin, measureWith(fontMetrics())))
        lines << caption_.mid(static_cast<qsizetype>(line.start), static_cast<qsizetype>(line.length));
    return lines.join(u'\n');
}

void PushButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = withoutAccessKeys(drawnCaption());
    // The focused button is always marked, however the focus came to it.
    if (hasFocus()) option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

TextLabel::TextLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

QStringList TextLabel::drawnLines() const {
    QStringList lines;
    for (const TextLine& line : layoutText(view(text_), width(), measureWith(fontMetrics())))
        lines << text_.mid(static_cast<qsizetype>(line.start), static_cast<qsizetype>(line.length));
    return lines;
}

void TextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    int top = 0;
    for (const QString& line : drawnLines()) {
        if (top >= height()) break;
        painter.drawText(0, top + metrics.ascent(), line);
        top += metrics.height();
    }
}

PictureControl::PictureControl(QImage picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

}  // namespace verdalis::runtime
