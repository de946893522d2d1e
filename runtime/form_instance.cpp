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
    // The instance lives until the program ends, whatever its count; a
    // release of a reference nobody holds is a fault of the program itself.
    if (references_ == 0) {
        runtime_.fault({kStatusInternalError, std::string(entry_.name), "Release",
                        {"Внутренняя ошибка программы: ссылок на окно освобождено больше, чем взято.",
                         "Release with no reference held"}});
        return 0;
    }
    return --references_;
}

model::Status FormInstance::setVisible(bool visible) {
    if (visible) return Show(model::kArgumentOmitted, model::kArgumentOmitted);
    lastError_ = {};
    if (window_) window_->hide();
    return model::kStatusOk;
}

model::Status FormInstance::Show(const model::Variant& modal, const model::Variant& owner) {
    const auto omitted = [](const model::Variant& v) {
        return v.vt == model::VT_ERROR && v.scode == model::DISP_E_PARAMNOTFOUND;
    };
    lastError_ = {};
    if (!omitted(modal) || !omitted(owner))
        return fail(kStatusInvalidArgument, {"Окно можно показать только немодальным и без окна-владельца."});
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

model::Status FormInstance::fail(model::Status status, FailureReason reason) {
    lastError_ = std::move(reason);
    return status;
}

model::Status FormInstance::build() {
    const auto read = model::readWindowDescription(entry_.description, entry_.name);
    const std::string name(entry_.name);
    if (const auto* error = std::get_if<model::ReadError>(&read))
        return fail(kStatusInvalidDescription, {"Описание окна " + name + " повреждено.", error->message()});
    const auto& description = std::get<model::WindowDescription>(read);
    if (description.windowId != entry_.windowId)
        return fail(kStatusInvalidDescription, {"Описание окна " + name + " принадлежит другому окну.",
                                                "its window identifier is " + description.windowId.toString()});

    auto built = buildWindow(
        description, [this](std::uint8_t number) { runtime_.deliverClick(*this, number); },
        [this](const model::StoredPicture& picture) { return runtime_.picture(picture); });
    if (auto* failure = std::get_if<BuildFailure>(&built)) return fail(failure->status, std::move(failure->reason));
    window_ = std::get<std::unique_ptr<FormWindow>>(built).release();
    window_->onClosed = [this] { unload(); };
    runtime_.deliver(*this, model::kWindowItself, model::kFormLoadSlot);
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
