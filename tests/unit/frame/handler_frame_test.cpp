// The handlers' frame against stand-in run-time services that log each call.

#include "app/handler_frame.h"
#include "app/model/services.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace verdalis {
namespace {

using model::InterfaceMethod;
using model::Status;
using model::WindowInterface;

std::vector<std::string> calls;

struct FakeWindow final : WindowInterface {
    std::string name;
    std::uint32_t references = 0;
    Status showStatus = 0;
    Status hideStatus = 0;

    explicit FakeWindow(std::string n) : name(std::move(n)) {}
    std::uint32_t AddRef() override { calls.push_back("AddRef " + name); return ++references; }
    std::uint32_t Release() override { calls.push_back("Release " + name); return --references; }
    Status setVisible(bool visible) override {
        calls.push_back(std::string(visible ? "Show " : "Hide ") + name);
        return hideStatus;
    }
    Status Show(const model::Variant& modal, const model::Variant& owner) override {
        const bool omitted = modal.vt == model::VT_ERROR && modal.scode == model::DISP_E_PARAMNOTFOUND &&
                             owner.vt == model::VT_ERROR && owner.scode == model::DISP_E_PARAMNOTFOUND;
        calls.push_back("Show " + name + (omitted ? "" : " with arguments"));
        return showStatus;
    }
};

std::deque<FakeWindow> made;  // instances made by the stand-in vbaNew2

struct RaisedError {
    Status status;
    WindowInterface* instance;
    model::Guid interfaceId;
    InterfaceMethod failed;
};
struct Ended {};

model::WindowEntry entry(const char* name, std::uint8_t id) {
    model::WindowEntry e{};
    e.name = name;
    e.interfaceId.bytes[0] = id;
    return e;
}

class HandlerFrame : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        made.clear();
    }
    model::WindowEntry ownEntry = entry("Own", 1);
    model::WindowEntry targetEntry = entry("Target", 2);
    FakeWindow own{"Own"};
    WindowInterface* ownSlot = &own;
    WindowInterface* targetSlot = nullptr;
    app::WindowRef ownRef{ownEntry, ownSlot};
    app::WindowRef targetRef{targetEntry, targetSlot};
};

TEST_F(HandlerFrame, NavigationShowsTheTargetFirstThenHidesItsOwnWindow) {
    app::navigationHandler(own, targetRef, ownRef);
    EXPECT_EQ(calls, (std::vector<std::string>{"guard", "AddRef Own", "New Target", "Show Target", "Hide Own",
                                                "Release Own", "guard taken down"}));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(targetSlot, &made.front());
    EXPECT_EQ(own.references, 0u);

    // The slot is filled once; the next reference finds it.
    calls.clear();
    app::navigationHandler(own, targetRef, ownRef);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(calls[2], "Show Target");
}

TEST_F(HandlerFrame, AFailedShowRaisesWithTheTargetsInterfaceAndSkipsTheHide) {
    FakeWindow target{"Target"};
    target.showStatus = -7;
    targetSlot = &target;
    try {
        app::navigationHandler(own, targetRef, ownRef);
        FAIL() << "no error raised";
    } catch (const RaisedError& error) {
        EXPECT_EQ(error.status, -7);
        EXPECT_EQ(error.instance, &target);
        EXPECT_EQ(error.interfaceId, targetEntry.interfaceId);
        EXPECT_EQ(error.failed, InterfaceMethod::Show);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"guard", "AddRef Own", "Show Target", "check", "Release Own",
                                                "guard cleanup"}));
    EXPECT_EQ(own.references, 0u);
}

TEST_F(HandlerFrame, AFailedHideRaisesWithItsOwnInterfaceAfterTheTargetWasShown) {
    own.hideStatus = -1;
    EXPECT_THROW(app::navigationHandler(own, targetRef, ownRef), RaisedError);
    EXPECT_EQ(calls, (std::vector<std::string>{"guard", "AddRef Own", "New Target", "Show Target", "Hide Own",
                                                "check", "Release Own", "guard cleanup"}));
}

TEST_F(HandlerFrame, TheOtherShapes) {
    app::openingHandler(own, targetRef);
    EXPECT_EQ(calls, (std::vector<std::string>{"guard", "AddRef Own", "New Target", "Show Target", "Release Own",
                                                "guard taken down"}));
    calls.clear();
    app::hidingHandler(own, ownRef);
    EXPECT_EQ(calls, (std::vector<std::string>{"guard", "AddRef Own", "Hide Own", "Release Own", "guard taken down"}));
    calls.clear();
    EXPECT_THROW(app::endingHandler(own), Ended);
    EXPECT_EQ(calls, (std::vector<std::string>{"guard", "AddRef Own", "End", "Release Own", "guard cleanup"}));
    EXPECT_EQ(own.references, 0u);
}

}  // namespace

// Stand-ins for the run time's services.
namespace model {

void vbaNew2(const WindowEntry& window, WindowInterface** slot) {
    calls.push_back("New " + std::string(window.name));
    *slot = &made.emplace_back(std::string(window.name));
}

void vbaHresultCheckObj(Status status, WindowInterface* instance, const Guid& interfaceId, InterfaceMethod failed) {
    calls.push_back("check");
    throw RaisedError{status, instance, interfaceId, failed};
}

void vbaEnd() {
    calls.push_back("End");
    throw Ended{};
}

vbaExceptHandler::vbaExceptHandler(Cleanup cleanup, void* context) noexcept : cleanup_(cleanup), context_(context) {
    calls.push_back("guard");
}

vbaExceptHandler::~vbaExceptHandler() {
    if (cleanup_ == nullptr) {
        calls.push_back("guard taken down");
        return;
    }
    cleanup_(context_);
    calls.push_back("guard cleanup");
}

}  // namespace model
}  // namespace verdalis
