// What every window takes from the desktop set-up: the program's icon, and
// controls that assistive technology can name.

#include "tests/behaviour/program_driver.h"

#include <QAccessible>
#include <QIcon>

#include <gtest/gtest.h>

namespace verdalis::testing {
namespace {

class Desktop : public FreshProcess {};

TEST_F(Desktop, WindowsCarryTheCommittedIconInTheTitleBarAndTaskbarSizes) {
    RunningProgram program;
    const QIcon icon = program.mainMenu()->windowIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    for (const int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        const QImage committed(QStringLiteral(VERDALIS_ICON_DIR "/verdalis-%1.png").arg(size));
        ASSERT_FALSE(committed.isNull());
        // Both through a pixmap, which keeps its pixels premultiplied.
        EXPECT_EQ(icon.pixmap(size).toImage(), QPixmap::fromImage(committed).toImage());
    }
}

TEST_F(Desktop, ControlsShowWithTheirWindowAndButtonsAreNamedByTheirCaptions) {
    RunningProgram program;
    const runtime::FormWindow* menu = program.mainMenu();
    const QList<QWidget*> controls = menu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), 10);
    for (const QWidget* control : controls) EXPECT_TRUE(control->isVisible());
    for (runtime::PushButton* button : buttonsOn(menu)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), button->caption());
    }
}

}  // namespace
}  // namespace verdalis::testing
