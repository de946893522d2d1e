#include "runtime/desktop_defaults.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstring>

namespace verdalis::runtime {

void applyDesktopDefaults() {
    // A dialog face that holds all of code page 1251 and is narrow enough for
    // the smallest buttons.
    QFont font(QStringLiteral("PT Sans"));
    font.setFamilies({QStringLiteral("PT Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    QApplication::setFont(font);
    QApplication::setQuitOnLastWindowClosed(false);
    // Compiled into the executable as raw pixels; every window shows it in
    // its title bar. The title bar and taskbar want no more than these, and
    // every size given here is sent to the window manager at each mapping.
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        const QResource pixels(QStringLiteral(":/verdalis/verdalis-%1.rgba").arg(size));
        if (!pixels.isValid() || pixels.size() != qint64{size} * size * 4) continue;
        // Copied: resource data need not be aligned as an image's rows must.
        QImage image(size, size, QImage::Format_RGBA8888);
        std::memcpy(image.bits(), pixels.data(), static_cast<std::size_t>(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace verdalis::runtime
