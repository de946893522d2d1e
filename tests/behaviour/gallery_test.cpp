// Walking the seven pictures.

#include "tests/behaviour/program_driver.h"

#include <gtest/gtest.h>

namespace verdalis::testing {
namespace {

class Gallery : public FreshProcess {};

QStringList visibleGalleryWindows() {
    QStringList titles;
    for (runtime::FormWindow* w : shownWindows())
        if (w->windowTitle().size() == 1) titles << w->windowTitle();
    titles.sort();
    return titles;
}

TEST_F(Gallery, AFirstWalkBuildsEachWindowAtItsStoredPlaceAndLeavesAllHidden) {
    const QRect stored[] = {{352, 130, 448, 672}, {244, 272, 640, 368}, {436, 366, 277, 195}, {280, 224, 598, 405},
                            {244, 189, 599, 395}, {232, 165, 639, 479}, {352, 236, 391, 337}};
    const QSize pictures[] = {{450, 675}, {640, 369}, {280, 197}, {600, 408}, {600, 397}, {640, 480}, {393, 340}};
    RunningProgram program;
    press(program.mainMenu(), "Галерея");
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        runtime::FormWindow* window = windowTitled(QString::number(n));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->geometry(), stored[n - 1]);
        EXPECT_EQ(window->backgroundPicture().size(), pictures[n - 1]);
        EXPECT_EQ(visibleGalleryWindows(), QStringList{QString::number(n)});  // the target shown, the old one hidden
        press(window, n < 7 ? "Следующая" : "Конец");
    }
    EXPECT_TRUE(visibleGalleryWindows().isEmpty());
    EXPECT_TRUE(program.mainMenu()->isVisible());
    EXPECT_EQ(program.runtime.instances().size(), 8u);
}

TEST_F(Gallery, PreviousShowsTheWindowAgainWhereTheUserLeftItWithoutRebuilding) {
    RunningProgram program;
    press(program.mainMenu(), "Галерея");
    runtime::FormWindow* first = windowTitled("1");
    first->setGeometry(20, 30, 300, 300);
    press(first, "Следующая");
    press(windowTitled("2"), "Предидущая");
    EXPECT_EQ(windowTitled("1"), first);
    EXPECT_EQ(first->geometry(), QRect(20, 30, 300, 300));
    EXPECT_EQ(visibleGalleryWindows(), QStringList{"1"});
}

TEST_F(Gallery, GalleryBesideAnOpenPictureShowsTheFirstAndNavigationReusesTheVisibleOne) {
    RunningProgram program;
    press(program.mainMenu(), "Галерея");
    for (const char* n : {"1", "2", "3"}) press(windowTitled(n), "Следующая");
    ASSERT_EQ(visibleGalleryWindows(), QStringList{"4"});

    press(program.mainMenu(), "Галерея");
    EXPECT_EQ(visibleGalleryWindows(), (QStringList{"1", "4"}));
    press(windowTitled("1"), "Следующая");
    press(windowTitled("2"), "Следующая");
    press(windowTitled("3"), "Следующая");
    EXPECT_EQ(visibleGalleryWindows(), QStringList{"4"});
    EXPECT_EQ(program.runtime.instances().size(), 5u);
}

// Enter presses the focused button; a freshly built window focuses TabIndex 0.
TEST_F(Gallery, EnterAloneWalksToFiveThenBackAndForthBetweenFourAndFive) {
    RunningProgram program;
    press(program.mainMenu(), "Галерея");
    QStringList seen;
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(visibleGalleryWindows().size(), 1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(windowTitled(visibleGalleryWindows().front())));
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Return);
        seen << visibleGalleryWindows().join(',');
    }
    EXPECT_EQ(seen, (QStringList{"2", "3", "4", "5", "4", "5", "4", "5"}));
}

}  // namespace
}  // namespace verdalis::testing
