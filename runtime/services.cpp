// The services of the form run time that the program calls.

#include "app/model/services.h"

#include "runtime/form_runtime.h"
#include "runtime/toolkit_start_watch.h"

#include <QApplication>

#include <cstdlib>
#include <string>

namespace verdalis::model {

using runtime::FormInstance;
using runtime::FormRuntime;
using runtime::RuntimeError;

namespace {

int run(const ProgramTable& program) {
    // The first window's pictures decode while the desktop connection is set up.
    runtime::PicturesAhead startupPictures(program.windows.front());
    // The program takes nothing from its command line.
    int argc = 1;
    char name[] = "Verdalis";
    char* argv[] = {name, nullptr};
    // Without a display the toolkit would abort, and send the user the wrong way.
    runtime::ToolkitStartWatch watch{std::string(program.settings.executableName)};
    QApplication application(argc, argv);
    watch.started();
    FormRuntime runtime(program, runtime::showErrorBox, &startupPictures);
    return runtime.run();
}

}  // namespace

[[noreturn]] void ThunRTMain(const ProgramTable& program) { std::exit(run(program)); }

void vbaNew2(const WindowEntry& window, WindowInterface** slot) {
    if (slot == nullptr || !FormRuntime::running())
        throw RuntimeError{runtime::kStatusObjectRequired, std::string(window.name), "New",
                           {"Экземпляр окна сейчас создать нельзя."}};
    FormInstance& instance = FormRuntime::current().newInstance(window);
    instance.AddRef();  // the slot's reference, held until the program ends
    *slot = &instance;
}

[[noreturn]] void vbaHresultCheckObj(Status status, WindowInterface* instance, const Guid& interfaceId,
                                     InterfaceMethod failed) {
    RuntimeError error{status, interfaceId.toString(), "", {"Операция не выполнена."}};
    if (const auto* form = dynamic_cast<const FormInstance*>(instance)) {
        error.window = std::string(form->entry().name);
        if (!form->lastError().description.empty()) error.reason = form->lastError();
    }
    switch (failed) {
    case InterfaceMethod::AddRef: error.operation = "AddRef"; break;
    case InterfaceMethod::Release: error.operation = "Release"; break;
    case InterfaceMethod::SetVisible: error.operation = "Visible"; break;
    case InterfaceMethod::Show: error.operation = "Show"; break;
    }
    throw error;
}

[[noreturn]] void vbaEnd() { throw runtime::ProgramEnd{}; }

vbaExceptHandler::vbaExceptHandler(Cleanup cleanup, void* context) noexcept : cleanup_(cleanup), context_(context) {}

vbaExceptHandler::~vbaExceptHandler() {
    if (cleanup_ != nullptr) cleanup_(context_);
}

Status EVENT_SINK_QueryInterface(const EventTable& table, const Guid&, const void** object) {
    if (object != nullptr) *object = &table;
    return kStatusOk;
}

// The tables are constant and live as long as the program: nothing to count.
std::uint32_t EVENT_SINK_AddRef(const EventTable&) { return 1; }
std::uint32_t EVENT_SINK_Release(const EventTable&) { return 1; }

}  // namespace verdalis::model
