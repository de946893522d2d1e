// A window operation that fails: the error box, the clean-up, the end.

#include "app/handler_frame.h"
#include "app/model/control_kinds.h"
#include "app/model/services.h"
#include "app/program_table.h"
#include "app/program_windows.h"
#include "runtime/picture_decoding.h"
#include "runtime/window_builder.h"
#include "tests/behaviour/program_driver.h"

#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace verdalis::testing {
namespace {

class Failure : public FreshProcess {};

using namespace model;

// A two-window program: the real first gallery window, whose "next" button
// leads to a copy of the second whose block is broken.
std::vector<std::uint8_t> brokenBlock;
WindowInterface* ownSlot = nullptr;
WindowInterface* targetSlot = nullptr;
extern WindowEntry testWindows[2];

void nextClick(WindowInterface& self) {
    app::navigationHandler(self, {testWindows[1], targetSlot}, {testWindows[0], ownSlot});
}

constexpr auto kButtonSlots = buttonSlots(&nextClick);
constexpr ClickHandler kEmptyFormSlots[kFormEvents] = {};
extern const ControlEntry firstControls[2];
const EventTable firstEvents[2] = {
    {&firstControls[0], &testWindows[0], &EVENT_SINK_QueryInterface, &EVENT_SINK_AddRef, &EVENT_SINK_Release,
     kEmptyFormSlots},
    {&firstControls[1], &testWindows[0], &EVENT_SINK_QueryInterface, &EVENT_SINK_AddRef, &EVENT_SINK_Release,
     kButtonSlots},
};
const ControlEntry firstControls[2] = {{"Form", kWindowItself, kFormClassId, &firstEvents[0]},
                                       {"Command1", 1, kCommandButtonClassId, &firstEvents[1]}};

WindowEntry testWindows[2]{};

TEST_F(Failure, AFailedShowIsReportedReleasesTheHandlersReferenceLeavesItsWindowAndEndsTheProgram) {
    // Copies of the real entries: the first with its own control table, the second with a broken block.
    testWindows[0] = app::kWindowEntries[7];
    testWindows[0].index = 0;
    testWindows[0].controls = firstControls;
    testWindows[1] = app::kWindowEntries[8];
    testWindows[1].index = 1;
    // The second window's block, with its end marker changed.
    brokenBlock.assign(testWindows[1].description.begin(), testWindows[1].description.end());
    brokenBlock.back() = 0x05;
    testWindows[1].description = brokenBlock;
    const ProgramTable program{app::kProgramTable.settings, testWindows, {}, app::kProgramTable.versionMajor,
                               app::kProgramTable.versionMinor};

    runtime::FormRuntime rt(program);
    rt.start();
    runtime::FormInstance* own = rt.startupInstance();
    ownSlot = own;
    const std::uint32_t referencesBefore = own->references();

    QString boxText;
    bool ownShownDuringTheBox = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        closer.stop();
        boxText = box->text();
        ownShownDuringTheBox = own->window() != nullptr && own->window()->isVisible();
        box->accept();
    });
    closer.start(10);
    press(own->window(), "Следующая");

    EXPECT_TRUE(ownShownDuringTheBox);
    EXPECT_TRUE(boxText.contains("325")) << boxText.toStdString();
    EXPECT_TRUE(boxText.contains("Form9: offset 0x")) << boxText.toStdString();
    EXPECT_TRUE(boxText.contains("Show")) << boxText.toStdString();
    EXPECT_EQ(own->references(), referencesBefore);
    EXPECT_EQ(rt.exitStatus(), 1);
    EXPECT_TRUE(shownWindows().empty());
}

// A whole file by its framing that holds no image: building the window fails.
TEST_F(Failure, APictureThatDoesNotDecodeFailsTheBuildAsAnInvalidPicture) {
    const std::vector<std::uint8_t> notAnImage{0xFF, 0xD8, 0x00, 0x11, 0x22, 0x33, 0xFF, 0xD9};
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background ? "background" : "image control");
        WindowDescription description;
        description.name = "Form10";
        const StoredPicture picture{PictureFormat::Jpeg, notAnImage};
        if (background) {
            description.settings.picture = picture;
        } else {
            ImageSettings image;
            image.picture = picture;
            description.controls.push_back({1, "Image1", image});
        }
        const auto built = runtime::buildWindow(description, [](std::uint8_t) {}, runtime::decodePicture);
        const auto* failure = std::get_if<runtime::BuildFailure>(&built);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->status, runtime::kStatusInvalidPicture);
    }
}

}  // namespace
}  // namespace verdalis::testing
