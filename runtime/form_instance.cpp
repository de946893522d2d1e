#include "runtime/form_instance.h"

#include "app/model/window_description.h"
#include "runtime/form_runtime.h"
#include "runtime/runtime_error.h"
#include "runtime/window_builder.h"

namespace verdalis::runtime {

FormInstance::FormInstance(FormRuntime& runtime, const model::WindowEntry& entry) : runtime_(runtime), entry_(entry) {}

FormInstance::~FormInstance() { delete window_.data(); }

std::uint32_t FormInstance::AddRef() { return ++references_; }

std::uint32_t FormInstance::Release() {
    // The instance lives until the program ends, whatever its count.
    if (references_ > 0) --references_;
    return references_;
}

model::Status FormInstance::setVisible(bool visible) {
    if (visible) return Show(model::kArgumentOmitted, model::kArgumentOmitted);
    if (window_) window_->hide();
    return model::kStatusOk;
}

model::Status FormInstance::Show(const model::Variant& modal, const model::Variant& owner) {
    const auto omitted = [](const model::Variant& v) {
        return v.vt == model::VT_ERROR && v.scode == model::DISP_E_PARAMNOTFOUND;
    };
    if (!omitted(modal) || !omitted(owner))
        return fail(kStatusInvalidArgument, "only a modeless showing without an owner window is offered");
    if (!window_) {
        if (const model::Status status = build(); status < 0) return status;
    }
    // Shown as it was left, but never left minimised: it comes to the front, active.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return model::kStatusOk;
}

void FormInstance::discard() {
    if (!window_) return;
    window_->hide();
    window_->deleteLater();
    window_ = nullptr;
}

model::Status FormInstance::fail(model::Status status, std::string description) {
    lastError_ = std::move(description);
    return status;
}

model::Status FormInstance::build() {
    const auto read = model::readWindowDescription(entry_.description, entry_.name);
    if (const auto* error = std::get_if<model::ReadError>(&read))
        return fail(kStatusInvalidDescription, error->message());
    const auto& description = std::get<model::WindowDescription>(read);
    if (description.windowId != entry_.windowId)
        return fail(kStatusInvalidDescription, std::string(entry_.name) + ": the block belongs to another window");

    auto built = buildWindow(
        description, [this](std::uint8_t number) { runtime_.deliverClick(*this, number); },
        [this](const model::StoredPicture& picture) { return runtime_.picture(picture); });
    if (auto* failure = std::get_if<BuildFailure>(&built)) return fail(failure->status, failure->description);
    window_ = std::get<std::unique_ptr<FormWindow>>(built).release();
    window_->onClosed = [this] { unload(); };
    runtime_.deliver(*this, model::kWindowItself, kFormLoadSlot);
    return model::kStatusOk;
}

void FormInstance::unload() {
    // Closed through the window system: the state goes, the instance stays,
    // and the next Show builds the window afresh.
    FormWindow* closed = window_;
    window_ = nullptr;
    if (closed) {
        closed->hide();
        closed->deleteLater();
    }
    runtime_.windowUnloaded(*this);
}

}  // namespace verdalis::runtime
