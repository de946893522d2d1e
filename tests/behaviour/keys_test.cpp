// Focus and the keys that press buttons.

#include "tests/behaviour/program_driver.h"

#include <gtest/gtest.h>

namespace verdalis::testing {
namespace {

class Keys : public FreshProcess {};

QString focusedCaption() {
    auto* button = dynamic_cast<runtime::PushButton*>(QApplication::focusWidget());
    return button ? button->caption() : QString();
}

TEST_F(Keys, TabWalksTheMainMenuInTabOrderFromExitAndShiftTabGoesBack) {
    RunningProgram program;
    ASSERT_TRUE(QTest::qWaitForWindowActive(program.mainMenu()));
    const QStringList order{"Выход", "Загрязнение атмосферы и кислотные дожди", "Природа России", "О программе",
                            "Загрязнение морской акватории", "Российские заповедники", "Красная книга", "Галерея",
                            "Итого", "О себе", "Выход"};
    QStringList forward{focusedCaption()};
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusedCaption();
    }
    EXPECT_EQ(forward, order);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusedCaption(), "О себе");
}

TEST_F(Keys, SpaceOnAFreshMainMenuPressesExit) {
    RunningProgram program;
    ASSERT_TRUE(QTest::qWaitForWindowActive(program.mainMenu()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(program.runtime.exitStatus(), 0);
}

TEST_F(Keys, EscapeHidesTheFirstArticleOnlyAndNothingElse) {
    RunningProgram program;
    press(program.mainMenu(), "Природа России");
    runtime::FormWindow* nature = windowTitled("Природа России");
    ASSERT_TRUE(QTest::qWaitForWindowActive(nature));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(nature->isVisible());

    press(program.mainMenu(), "Загрязнение атмосферы и кислотные дожди");
    runtime::FormWindow* air = windowTitled("Загрязнение атмосферы и кислотные дожди");
    ASSERT_TRUE(QTest::qWaitForWindowActive(air));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(air->isVisible());
    EXPECT_TRUE(nature->isVisible());
    EXPECT_TRUE(program.mainMenu()->isVisible());
}

// The exit button has the focus although labels hold lower tab indexes.
TEST_F(Keys, ArticleAndInformationWindowsOpenWithTheExitButtonFocusedAndTabKeepsIt) {
    struct Case {
        const char* button;
        const char* title;
        const char* exit;
    };
    const Case cases[] = {{"Загрязнение морской акватории", "Загрязнение морской акватории", " Выход из статьи"},
                          {"О программе", "О программе", "Закрыть"},
                          {"Итого", "Form15", "Закрыть"},
                          {"О себе", "О себе", "Выйти"}};
    RunningProgram program;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(program.mainMenu(), QString::fromUtf8(c.button));
        runtime::FormWindow* window = windowTitled(QString::fromUtf8(c.title));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(focusedCaption(), QString::fromUtf8(c.exit));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusedCaption(), QString::fromUtf8(c.exit));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(window->isVisible());
    }
}

}  // namespace
}  // namespace verdalis::testing
