#include "runtime/desktop_defaults.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>

namespace verdalis::runtime {

void applyDesktopDefaults() {
    // A dialog face that holds all of code page 1251 and is narrow enough for
    // the smallest buttons.
    QFont font(QStringLiteral("PT Sans"));
    font.setFamilies({QStringLiteral("PT Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    QApplication::setFont(font);
    QApplication::setQuitOnLastWindowClosed(false);
    // Compiled into the executable; every window shows it in its title bar.
    // The title bar and taskbar want no more than these, and every size
    // given here is converted and sent to the window manager at each mapping.
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        const QString file = QStringLiteral(":/verdalis/verdalis-%1.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file);
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace verdalis::runtime
