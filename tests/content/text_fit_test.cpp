// Every label text of every window shows whole at the stored window size:
// laid out by the labels themselves in the program's default face, each line
// must lie above the label's bottom edge and above the top edge of any
// control drawn over the label, and leave a little width to spare, since
// hinting on another X server may make a line a pixel wider. A line reaches
// down as far as the deepest glyph of its label's whole text, whichever
// letters it holds itself, so a reworded last line cannot slip through.
#include "app/program_table.h"
#include "runtime/controls.h"
#include "runtime/desktop_defaults.h"
#include "runtime/picture_decoding.h"
#include "runtime/window_builder.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdalis {
namespace {

// Pixels that a line must leave free at its label's right edge.
constexpr int kWidthToSpare = 3;

struct ShownLabel {
    std::string name;
    const runtime::TextLabel* label;
};

// The window's labels in stored order, each with its control name.
std::vector<ShownLabel> labelsOf(const model::WindowDescription& description, const QWidget& window) {
    std::vector<const runtime::TextLabel*> built;
    for (const QObject* child : window.children())
        if (const auto* label = dynamic_cast<const runtime::TextLabel*>(child)) built.push_back(label);
    std::vector<ShownLabel> labels;
    for (const model::ControlDescription& control : description.controls)
        if (control.kind() == model::Kind::Label && labels.size() < built.size())
            labels.push_back({control.name, built[labels.size()]});
    EXPECT_EQ(labels.size(), built.size()) << description.name;
    return labels;
}

// The height of the label, from its top, that nothing drawn over it hides:
// it ends at the label's bottom, at the window's, and at the top edge of any
// control above it in the stacking order that reaches into it from below.
int visibleHeight(const QWidget& label, const QWidget& window) {
    const QRect own = label.geometry();
    int bottom = std::min(own.bottom(), window.height() - 1);
    const QObjectList& stack = window.children();
    for (auto above = std::find(stack.begin(), stack.end(), &label) + 1; above < stack.end(); ++above) {
        const auto* control = qobject_cast<const QWidget*>(*above);
        if (control == nullptr || !control->geometry().intersects(own)) continue;
        if (control->y() > own.top()) bottom = std::min(bottom, control->y() - 1);
    }
    return bottom - own.top() + 1;
}

TEST(TextFit, EveryLabelLineShowsWholeWithWidthToSpare) {
    // Measured in another face, the lines would prove nothing.
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("PT Sans"));
    for (const model::WindowEntry& entry : app::kProgramTable.windows) {
        const auto read = model::readWindowDescription(entry.description, entry.name);
        ASSERT_TRUE(std::holds_alternative<model::WindowDescription>(read)) << entry.name;
        const auto& description = std::get<model::WindowDescription>(read);
        auto built = runtime::buildWindow(description, [](std::uint8_t) {}, runtime::decodePicture);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<runtime::FormWindow>>(built)) << entry.name;
        const QWidget& window = *std::get<std::unique_ptr<runtime::FormWindow>>(built);

        for (const auto& [name, label] : labelsOf(description, window)) {
            const QFontMetrics metrics = label->fontMetrics();
            const int shown = visibleHeight(*label, window);
            const QStringList lines = label->drawnLines();
            const int inkBelowTop = metrics.ascent() + metrics.tightBoundingRect(lines.join(u' ')).bottom() + 1;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const std::string where = std::string(entry.name) + " " + name + " line " + std::to_string(i + 1) +
                                          " \"" + lines[i].toStdString() + "\"";
                const int bottom = static_cast<int>(i) * metrics.height() + inkBelowTop;
                EXPECT_LE(bottom, shown) << where << ": only " << shown << " px of the label show";
                const int width = metrics.horizontalAdvance(lines[i]);
                EXPECT_LE(width + kWidthToSpare, label->width())
                    << where << ": " << width << " px wide in " << label->width();
            }
        }
    }
}

}  // namespace
}  // namespace verdalis

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    verdalis::runtime::applyDesktopDefaults();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
