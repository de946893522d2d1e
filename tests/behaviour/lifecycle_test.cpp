// Windows as the user meets them: start, open, hide, close and rebuild, end.

#include "tests/behaviour/program_driver.h"

#include <gtest/gtest.h>

namespace verdalis::testing {
namespace {

class Lifecycle : public FreshProcess {};

const QString kMenu = QStringLiteral("Вердалис");

TEST_F(Lifecycle, StartShowsTheMainMenuAloneAndMakesNoOtherInstance) {
    RunningProgram program;
    ASSERT_NE(program.mainMenu(), nullptr);
    EXPECT_EQ(program.runtime.instances().size(), 1u);
    ASSERT_EQ(shownWindows().size(), 1u);
    EXPECT_EQ(shownWindows().front()->windowTitle(), kMenu);
    EXPECT_EQ(program.mainMenu()->size(), QSize(506, 306));
    EXPECT_EQ(program.mainMenu()->backgroundPicture().size(), QSize(600, 400));
}

// Each main-menu button opens its own window, once.
TEST_F(Lifecycle, EveryMainMenuButtonOpensItsWindowAndASecondPressReusesIt) {
    struct Case {
        const char* button;
        const char* window;
        const char* title;
    };
    const Case cases[] = {
        {"Загрязнение атмосферы и кислотные дожди", "Form2", "Загрязнение атмосферы и кислотные дожди"},
        {"Природа России", "Form3", "Природа России"},
        {"О программе", "Form4", "О программе"},
        {"Загрязнение морской акватории", "Form5", "Загрязнение морской акватории"},
        {"Российские заповедники", "Form6", "Российские заповедники"},
        {"Красная книга", "Form7", "Красная книга"},
        {"Галерея", "Form8", "1"},
        {"Итого", "Form15", "Form15"},
        {"О себе", "Form16", "О себе"},
    };
    RunningProgram program;
    std::size_t instances = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(program.mainMenu(), QString::fromUtf8(c.button));
        runtime::FormInstance* opened = instanceOf(program.runtime, c.window);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(program.runtime.instances().size(), ++instances);
        ASSERT_TRUE(opened->window()->isVisible());
        EXPECT_EQ(opened->window()->windowTitle(), QString::fromUtf8(c.title));
        runtime::FormWindow* first = opened->window();
        press(program.mainMenu(), QString::fromUtf8(c.button));
        EXPECT_EQ(program.runtime.instances().size(), instances);
        EXPECT_EQ(opened->window(), first);
    }
    EXPECT_TRUE(program.mainMenu()->isVisible());
    EXPECT_EQ(shownWindows().size(), 10u);
}

TEST_F(Lifecycle, ExitButtonHidesAndReopeningRestoresWhereTheUserLeftIt) {
    RunningProgram program;
    press(program.mainMenu(), "Российские заповедники");
    runtime::FormWindow* article = windowTitled("Российские заповедники");
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->geometry(), QRect(280, 165, 600, 534));  // its stored client area
    article->setGeometry(100, 90, 500, 400);
    press(article, "Выйти из статьи");
    EXPECT_FALSE(article->isVisible());
    EXPECT_TRUE(program.mainMenu()->isVisible());
    press(program.mainMenu(), "Российские заповедники");
    EXPECT_EQ(windowTitled("Российские заповедники"), article);
    EXPECT_TRUE(article->isVisible());
    EXPECT_EQ(article->geometry(), QRect(100, 90, 500, 400));
}

// Shown from the main menu, a window left minimised comes back in the state it
// had before, in front and active; one hidden while maximised comes back
// maximised, and restoring it gives back the place and size it had.
TEST_F(Lifecycle, ShowBringsAWindowBackInTheStateItWasLeftInAndActive) {
    RunningProgram program;
    press(program.mainMenu(), "О программе");
    runtime::FormWindow* about = windowTitled("О программе");
    ASSERT_NE(about, nullptr);
    for (const Qt::WindowStates before : {Qt::WindowStates(Qt::WindowNoState), Qt::WindowStates(Qt::WindowMaximized)}) {
        SCOPED_TRACE(int(before));
        about->setWindowState(before | Qt::WindowMinimized);
        program.mainMenu()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(program.mainMenu()));
        press(program.mainMenu(), "О программе");
        EXPECT_EQ(about->windowState() & ~Qt::WindowActive, before);
        EXPECT_TRUE(QTest::qWaitForWindowActive(about));
    }

    about->showNormal();
    const QRect placed = about->geometry();
    about->showMaximized();
    press(about, "Закрыть");
    press(program.mainMenu(), "О программе");
    EXPECT_TRUE(about->isMaximized());
    about->showNormal();
    EXPECT_EQ(about->geometry(), placed);
}

TEST_F(Lifecycle, ClosingAWindowUnloadsItAndTheNextShowBuildsItAfresh) {
    RunningProgram program;
    press(program.mainMenu(), "Красная книга");
    runtime::FormInstance* article = instanceOf(program.runtime, "Form7");
    runtime::FormWindow* first = article->window();
    first->setGeometry(10, 10, 300, 200);
    first->close();  // as the close box does
    EXPECT_FALSE(article->loaded());
    EXPECT_FALSE(program.runtime.exitStatus().has_value());

    press(program.mainMenu(), "Красная книга");
    ASSERT_TRUE(article->loaded());
    EXPECT_EQ(program.runtime.instances().size(), 2u);  // the same instance, a new window
    EXPECT_EQ(article->window()->geometry(), QRect(256, 224, 651, 366));
    EXPECT_TRUE(article->window()->isVisible());
}

TEST_F(Lifecycle, ExitEndsTheProgramWithEveryWindowWhateverItsState) {
    RunningProgram program;
    press(program.mainMenu(), "Природа России");
    press(program.mainMenu(), "Галерея");
    press(windowTitled("1"), "Следующая");  // Form8 now hidden, Form9 shown
    runtime::PushButton* next = buttonOn(windowTitled("2"), "Следующая");
    press(program.mainMenu(), "Выход");
    EXPECT_EQ(program.runtime.exitStatus(), 0);
    EXPECT_TRUE(shownWindows().empty());
    // No further handler runs: Form10 is never made.
    const std::size_t instances = program.runtime.instances().size();
    next->click();
    EXPECT_EQ(program.runtime.instances().size(), instances);
}

TEST_F(Lifecycle, ClosingTheMainMenuEndsTheProgram) {
    RunningProgram program;
    press(program.mainMenu(), "Итого");
    press(windowTitled("Form15"), "Закрыть");  // hidden, still loaded
    program.mainMenu()->close();
    EXPECT_EQ(program.runtime.exitStatus(), 0);
    EXPECT_TRUE(shownWindows().empty());
}

}  // namespace
}  // namespace verdalis::testing
