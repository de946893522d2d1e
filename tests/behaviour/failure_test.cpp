// A window operation that fails: the error box, the clean-up, the end.

#include "app/handler_frame.h"
#include "app/model/control_kinds.h"
#include "app/model/services.h"
#include "app/program_table.h"
#include "app/program_windows.h"
#include "runtime/picture_decoding.h"
#include "runtime/window_builder.h"
#include "tests/behaviour/program_driver.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

namespace verdalis::testing {
namespace {

class Failure : public FreshProcess {};

using namespace model;

// A two-window program: the real first gallery window, whose "next" button
// does what the test says, and a copy of the second whose block is broken.
std::vector<std::uint8_t> brokenBlock;
WindowInterface* ownSlot = nullptr;
WindowInterface* targetSlot = nullptr;
extern WindowEntry testWindows[2];
std::function<void(WindowInterface&)> onNext;

void nextClick(WindowInterface& self) { onNext(self); }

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

const ProgramTable& testProgram() {
    // Copies of the real entries: the first with its own control table, the second with a broken block.
    testWindows[0] = app::kWindowEntries[7];
    testWindows[0].index = 0;
    testWindows[0].controls = firstControls;
    testWindows[1] = app::kWindowEntries[8];
    testWindows[1].index = 1;
    // The second window's block, with its end marker changed.
    brokenBlock.assign(app::kWindowEntries[8].description.begin(), app::kWindowEntries[8].description.end());
    brokenBlock.back() = 0x05;
    testWindows[1].description = brokenBlock;
    static const ProgramTable program{app::kProgramTable.settings, testWindows, {}, app::kProgramTable.versionMajor,
                                      app::kProgramTable.versionMinor};
    return program;
}

// Reads and closes the error box once it shows, while `act` runs; a box
// that does not close within the deadline fails the test instead of hanging it.
QString errorBoxTextWhile(const std::function<void()>& act, const std::function<void()>& duringTheBox = [] {}) {
    QString text;
    QElapsedTimer waited;
    waited.start();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            closer.stop();
            text = box->text();
            duringTheBox();
            box->accept();
        } else if (waited.elapsed() > 5000) {
            closer.stop();
            ADD_FAILURE() << "no error box closed within 5 s";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
        }
    });
    closer.start(10);
    act();
    return text;
}

TEST_F(Failure, AFailedShowIsReportedReleasesTheHandlersReferenceLeavesItsWindowAndEndsTheProgram) {
    onNext = [](WindowInterface& self) {
        app::navigationHandler(self, {testWindows[1], targetSlot}, {testWindows[0], ownSlot});
    };
    runtime::FormRuntime rt(testProgram());
    rt.start();
    runtime::FormInstance* own = rt.startupInstance();
    ownSlot = own;
    const std::uint32_t referencesBefore = own->references();

    bool ownShownDuringTheBox = false;
    const QString boxText = errorBoxTextWhile([&] { press(own->window(), "Следующая"); }, [&] {
        ownShownDuringTheBox = own->window() != nullptr && own->window()->isVisible();
    });

    EXPECT_TRUE(ownShownDuringTheBox);
    EXPECT_TRUE(boxText.startsWith("Ошибка выполнения 325:\n\nОписание окна Form9 повреждено.\n\n"
                                   "Окно Form9, операция Show.\n\nПодробности: Form9: offset 0x"))
        << boxText.toStdString();
    EXPECT_EQ(own->references(), referencesBefore);
    EXPECT_EQ(rt.exitStatus(), 1);
    EXPECT_TRUE(shownWindows().empty());
}

// Whatever leaves a handler ends the program through the error box, and
// nothing unwinds into the toolkit's event dispatch.
TEST_F(Failure, AnyFailureOutOfAHandlerEndsTheProgramThroughTheErrorBox) {
    struct Case {
        const char* what;
        std::function<void(WindowInterface&)> click;
        Status status;
        const char* operation;
        const char* description;
        const char* detail;
    };
    const Case cases[] = {
        {"out of memory", [](WindowInterface&) { throw std::bad_alloc(); }, runtime::kStatusOutOfMemory, "",
         "Недостаточно памяти.", ""},
        {"re-thrown from another thread",
         [](WindowInterface&) {
             std::async(std::launch::async, [] { throw std::runtime_error("decoding failed"); }).get();
         },
         runtime::kStatusInternalError, "", "Внутренняя ошибка программы.", "decoding failed"},
        {"not an exception class", [](WindowInterface&) { throw 7; }, runtime::kStatusInternalError, "",
         "Внутренняя ошибка программы.", ""},
        {"a reference released that nobody holds",
         [](WindowInterface& self) {
             while (self.Release() > 0) {}
             self.Release();
         },
         runtime::kStatusInternalError, "Release",
         "Внутренняя ошибка программы: ссылок на окно освобождено больше, чем взято.", "Release with no reference held"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onNext = c.click;
        std::optional<runtime::RuntimeError> reported;
        std::optional<int> statusDuringTheBox;
        runtime::FormRuntime* running = nullptr;
        runtime::FormRuntime rt(testProgram(), [&](const runtime::RuntimeError& error, const ProgramTable&) {
            reported = error;
            statusDuringTheBox = running->exitStatus();
        });
        running = &rt;
        rt.start();
        press(rt.startupInstance()->window(), "Следующая");
        ASSERT_TRUE(reported.has_value());
        EXPECT_EQ(reported->status, c.status);
        EXPECT_EQ(reported->window, "Form8");
        EXPECT_EQ(reported->operation, c.operation);
        EXPECT_EQ(reported->reason.description, c.description);
        EXPECT_EQ(reported->reason.detail, c.detail);
        EXPECT_FALSE(statusDuringTheBox.has_value()) << "the program ended before its box";
        EXPECT_EQ(rt.exitStatus(), 1);
    }
}

// A failure's words never outlive it: a later operation that succeeds leaves
// nothing for a later report.
TEST_F(Failure, AFailuresReasonGoesWithTheNextOperation) {
    runtime::FormRuntime rt(testProgram(), [](const runtime::RuntimeError&, const ProgramTable&) {});
    runtime::FormInstance& instance = rt.newInstance(testWindows[0]);
    const Variant modal{VT_ERROR, 0};  // given, not omitted
    EXPECT_EQ(instance.Show(modal, kArgumentOmitted), runtime::kStatusInvalidArgument);
    EXPECT_EQ(instance.lastError().description, "Окно можно показать только немодальным и без окна-владельца.");
    EXPECT_EQ(instance.Show(kArgumentOmitted, kArgumentOmitted), kStatusOk);
    EXPECT_TRUE(instance.lastError().description.empty());
    try {
        vbaHresultCheckObj(static_cast<Status>(0x80004005u), &instance, testWindows[0].interfaceId,
                           InterfaceMethod::SetVisible);
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.reason.description, "Операция не выполнена.");
        EXPECT_EQ(error.operation, "Visible");
    }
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
