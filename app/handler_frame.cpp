#include "app/handler_frame.h"

#include "app/model/services.h"

namespace verdalis::app {

namespace {

using model::InterfaceMethod;
using model::Status;
using model::WindowInterface;

void releaseOwnWindow(void* self) { static_cast<WindowInterface*>(self)->Release(); }

// The guard, and a reference on the handler's own window while it runs; on
// the run time's error the guard releases that reference.
class Frame {
public:
    explicit Frame(WindowInterface& self) : self_(self), guard_(&releaseOwnWindow, &self) { self_.AddRef(); }

    void succeed() {
        self_.Release();
        guard_.takeDown();
    }

private:
    WindowInterface& self_;
    model::vbaExceptHandler guard_;
};

// The slot is tested at every reference, even where it cannot be empty.
WindowInterface& reference(WindowRef window) {
    if (window.slot == nullptr) model::vbaNew2(window.entry, &window.slot);
    return *window.slot;
}

void check(Status status, WindowInterface& instance, const model::Guid& interfaceId, InterfaceMethod operation) {
    if (status < 0) model::vbaHresultCheckObj(status, &instance, interfaceId, operation);
}

void show(WindowRef window) {
    WindowInterface& instance = reference(window);
    check(instance.Show(model::kArgumentOmitted, model::kArgumentOmitted), instance, window.entry.interfaceId,
          InterfaceMethod::Show);
}

void hide(WindowRef window) {
    WindowInterface& instance = reference(window);
    check(instance.setVisible(false), instance, window.entry.interfaceId, InterfaceMethod::SetVisible);
}

}  // namespace

void openingHandler(WindowInterface& self, WindowRef target) {
    Frame frame(self);
    show(target);
    frame.succeed();
}

void endingHandler(WindowInterface& self) {
    Frame frame(self);
    model::vbaEnd();
}

void hidingHandler(WindowInterface& self, WindowRef own) {
    Frame frame(self);
    hide(own);
    frame.succeed();
}

void navigationHandler(WindowInterface& self, WindowRef target, WindowRef own) {
    Frame frame(self);
    show(target);
    hide(own);
    frame.succeed();
}

}  // namespace verdalis::app
