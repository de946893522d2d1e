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
    if (QFile::exists(QStringLiteral(":/verdalis/icon.png")))
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/verdalis/icon.png")));
}

}  // namespace verdalis::runtime
