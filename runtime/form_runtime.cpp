#include "runtime/form_runtime.h"

#include "runtime/desktop_defaults.h"
#include "runtime/picture_decoding.h"

#include <QCoreApplication>

#include <cassert>
#include <exception>
#include <new>

namespace verdalis::runtime {

namespace {
FormRuntime* currentRuntime = nullptr;
}

FormRuntime::FormRuntime(const model::ProgramTable& program, ErrorBox errorBox, PicturesAhead* startupPictures)
    : program_(program), errorBox_(std::move(errorBox)), startupPictures_(startupPictures) {
    assert(currentRuntime == nullptr);
    currentRuntime = this;
    applyDesktopDefaults();
}

FormRuntime::~FormRuntime() { currentRuntime = nullptr; }

FormRuntime& FormRuntime::current() { return *currentRuntime; }
bool FormRuntime::running() { return currentRuntime != nullptr && !currentRuntime->stopping_; }

void FormRuntime::start() {
    // No start-up procedure: the first window of the table is shown, and no other is made.
    const model::WindowEntry& first = program_.windows.front();
    guarded(first.name, [&] {
        startup_ = &newInstance(first);
        startup_->AddRef();
        const model::Status status = startup_->Show(model::kArgumentOmitted, model::kArgumentOmitted);
        if (status < 0) throw RuntimeError{status, std::string(first.name), "Show", startup_->lastError()};
    });
}

int FormRuntime::run() {
    start();
    if (!exitStatus_) QCoreApplication::exec();
    return exitStatus_.value_or(0);
}

FormInstance& FormRuntime::newInstance(const model::WindowEntry& entry) {
    return *instances_.emplace_back(std::make_unique<FormInstance>(*this, entry));
}

void FormRuntime::deliver(FormInstance& instance, std::uint16_t controlNumber, std::size_t slot) {
    if (stopping_) return;
    const model::ControlEntry* control = instance.entry().controlByNumber(controlNumber);
    if (control == nullptr || slot >= control->events->slots.size()) return;
    const model::ClickHandler handler = control->events->slots[slot];
    if (handler == nullptr) return;
    guarded(instance.entry().name, [&] { handler(instance); });
}

void FormRuntime::guarded(std::string_view window, const std::function<void()>& run) {
    ++guarding_;
    try {
        run();
    } catch (const ProgramEnd&) {
        end(0);
    } catch (const RuntimeError& error) {
        fault(error);
    } catch (const std::bad_alloc&) {
        fault({kStatusOutOfMemory, std::string(window), "", {"Недостаточно памяти."}});
    } catch (const std::exception& error) {
        fault({kStatusInternalError, std::string(window), "", {"Внутренняя ошибка программы.", error.what()}});
    } catch (...) {
        fault({kStatusInternalError, std::string(window), "", {"Внутренняя ошибка программы."}});
    }
    --guarding_;
    reportFault();
}

void FormRuntime::fault(RuntimeError error) {
    if (!fault_) fault_ = std::move(error);
    if (guarding_ == 0) reportFault();
}

void FormRuntime::reportFault() {
    if (!fault_ || exitStatus_) return;
    stopping_ = true;
    try {
        errorBox_(*fault_, program_);
    } catch (...) {
        // Not even the box could be shown: the program ends with the failure all the same.
    }
    end(1);
}

void FormRuntime::deliverClick(FormInstance& instance, std::uint8_t controlNumber) {
    deliver(instance, controlNumber, model::kClickSlot);
}

void FormRuntime::windowUnloaded(FormInstance& instance) {
    deliver(instance, model::kWindowItself, model::kFormUnloadSlot);
    // Closing the main menu ends the program: nothing could reach the
    // windows left behind, hidden or not.
    if (&instance == startup_) end(0);
}

QImage FormRuntime::picture(const model::StoredPicture& stored) {
    if (startupPictures_ != nullptr)
        if (std::optional<QImage> decoded = startupPictures_->take(stored)) return std::move(*decoded);
    return decodePicture(stored);
}

void FormRuntime::end(int exitStatus) {
    if (exitStatus_) return;
    stopping_ = true;
    exitStatus_ = exitStatus;
    for (const auto& instance : instances_) instance->discard();
    QCoreApplication::exit(exitStatus);
}

}  // namespace verdalis::runtime
