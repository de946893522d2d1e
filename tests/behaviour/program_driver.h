#pragma once

// Drives the real program in-process: its program table, its run time,
// and its windows found by caption and buttons by caption.

#include "app/program_table.h"
#include "runtime/form_runtime.h"
#include "runtime/controls.h"
#include "runtime/form_window.h"

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdalis::testing {

inline std::vector<runtime::FormWindow*> shownWindows() {
    std::vector<runtime::FormWindow*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<runtime::FormWindow*>(w); form && form->isVisible()) shown.push_back(form);
    return shown;
}

inline runtime::FormWindow* windowTitled(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<runtime::FormWindow*>(w); form && form->windowTitle() == title) return form;
    return nullptr;
}

// PushButton has no meta-object of its own, so findChildren cannot tell it from a plain QPushButton.
inline std::vector<runtime::PushButton*> buttonsOn(const QWidget* window) {
    std::vector<runtime::PushButton*> buttons;
    for (QPushButton* candidate : window->findChildren<QPushButton*>())
        if (auto* b = dynamic_cast<runtime::PushButton*>(candidate)) buttons.push_back(b);
    return buttons;
}

inline runtime::PushButton* buttonOn(QWidget* window, const QString& caption) {
    if (window == nullptr) return nullptr;
    for (runtime::PushButton* b : buttonsOn(window))
        if (b->caption() == caption) return b;
    return nullptr;
}

inline void press(QWidget* window, const QString& caption) {
    runtime::PushButton* button = buttonOn(window, caption);
    ASSERT_NE(button, nullptr) << caption.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

inline runtime::FormInstance* instanceOf(runtime::FormRuntime& rt, const char* name) {
    for (const auto& i : rt.instances())
        if (i->entry().name == name) return i.get();
    return nullptr;
}

// The program's instance slots live as long as its process, as they do in the
// program itself, so each test needs a process of its own; ctest gives it one.
// Run directly, only the first test of the process runs and the rest say why.
class FreshProcess : public ::testing::Test {
protected:
    void SetUp() override {
        static bool used = false;
        if (used) GTEST_SKIP() << "needs a process of its own: run through ctest, or with --gtest_filter";
        used = true;
    }
};

// The program started as the executable starts it, without the event loop.
struct RunningProgram {
    runtime::FormRuntime runtime{app::kProgramTable};
    RunningProgram() { runtime.start(); }
    runtime::FormWindow* mainMenu() const { return runtime.startupInstance()->window(); }
};

}  // namespace verdalis::testing
