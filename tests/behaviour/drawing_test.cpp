// What a window draws, read back from grab().

#include "tests/behaviour/program_driver.h"

#include <gtest/gtest.h>

namespace verdalis::testing {
namespace {

class Drawing : public FreshProcess {};

QRgb drawnAt(QWidget* window, QPoint p) { return window->grab().toImage().pixel(p); }

const runtime::PictureControl* imageOn(QWidget* window) {
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* image = dynamic_cast<runtime::PictureControl*>(child)) return image;
    return nullptr;
}

TEST_F(Drawing, TheMainMenuShowsItsPictureAtNaturalSizeFromTheTopLeft) {
    RunningProgram program;
    runtime::FormWindow* menu = program.mainMenu();
    const QImage& picture = menu->backgroundPicture();
    for (const QPoint p : {QPoint(0, 0), QPoint(300, 150), QPoint(505, 305), QPoint(200, 290)})
        EXPECT_EQ(drawnAt(menu, p), picture.pixel(p)) << p.x() << ',' << p.y();
}

TEST_F(Drawing, LabelsAreOpaqueAndTheLaterStoredOfTwoOverlappingControlsLiesOnTop) {
    RunningProgram program;
    // The sea article: its two labels hide the background picture entirely.
    press(program.mainMenu(), "Загрязнение морской акватории");
    runtime::FormWindow* sea = windowTitled("Загрязнение морской акватории");
    const QRgb face = sea->palette().color(QPalette::Window).rgb();
    EXPECT_EQ(drawnAt(sea, {4, 200}), face);    // the empty strip down the left edge
    EXPECT_EQ(drawnAt(sea, {599, 396}), face);  // the picture's last pixel, under the text label

    // The reserves article: the picture, stored after the text, covers the shared band.
    press(program.mainMenu(), "Российские заповедники");
    runtime::FormWindow* reserves = windowTitled("Российские заповедники");
    const runtime::PictureControl* image = imageOn(reserves);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(8, 392, 377, 420));
    EXPECT_EQ(drawnAt(reserves, {300, 400}), image->picture().pixel(292, 8));
}

TEST_F(Drawing, ButtonsLieAboveThePictureAndAWiderWindowShowsTheRestThenBackground) {
    RunningProgram program;
    press(program.mainMenu(), "Загрязнение атмосферы и кислотные дожди");
    runtime::FormWindow* air = windowTitled("Загрязнение атмосферы и кислотные дожди");
    const runtime::PictureControl* image = imageOn(air);
    ASSERT_NE(image, nullptr);
    EXPECT_NE(drawnAt(air, {480 + 3, 544 + 20}), image->picture().pixel(483, 544 + 20 - 424));

    press(program.mainMenu(), "Галерея");
    for (const char* n : {"1", "2"}) press(windowTitled(n), "Следующая");
    runtime::FormWindow* third = windowTitled("3");
    ASSERT_EQ(third->backgroundPicture().size(), QSize(280, 197));
    third->resize(400, 300);
    EXPECT_EQ(drawnAt(third, {279, 196}), third->backgroundPicture().pixel(279, 196));
    EXPECT_EQ(drawnAt(third, {350, 100}), third->palette().color(QPalette::Window).rgb());
    EXPECT_EQ(buttonOn(third, "Следующая")->geometry(), QRect(200, 168, 73, 25));  // nothing moves
}

TEST_F(Drawing, CaptionsTooWideForTheirButtonBreakBetweenWordsAndNarrowOnesStayWhole) {
    RunningProgram program;
    EXPECT_EQ(buttonOn(program.mainMenu(), "Загрязнение атмосферы и кислотные дожди")->drawnCaption().count(u'\n'), 1);
    press(program.mainMenu(), "Галерея");
    for (const char* n : {"1", "2"}) press(windowTitled(n), "Следующая");
    for (const char* caption : {"Следующая", "Предидущая"})
        EXPECT_EQ(buttonOn(windowTitled("3"), QString::fromUtf8(caption))->drawnCaption(), QString::fromUtf8(caption));
}

}  // namespace
}  // namespace verdalis::testing
