#pragma once

#include "app/model/program_table.h"
#include "runtime/form_instance.h"
#include "runtime/pictures_ahead.h"
#include "runtime/runtime_error.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace verdalis::runtime {

// Reports the run time's error to the user before the program ends.
using ErrorBox = std::function<void(const RuntimeError& error, const model::ProgramTable& program)>;
void showErrorBox(const RuntimeError& error, const model::ProgramTable& program);

// The form run time for one program table, on the one user-interface thread.
class FormRuntime {
public:
    // The start-up window's pictures may have been set decoding already.
    explicit FormRuntime(const model::ProgramTable& program, ErrorBox errorBox = showErrorBox,
                         PicturesAhead* startupPictures = nullptr);
    ~FormRuntime();
    FormRuntime(const FormRuntime&) = delete;
    FormRuntime& operator=(const FormRuntime&) = delete;

    // The run time that the services act on.
    static FormRuntime& current();
    static bool running();

    // Builds and shows the start-up window; run() also runs the event loop
    // until the program ends and gives its exit status.
    void start();
    int run();

    FormInstance& newInstance(const model::WindowEntry& entry);
    FormInstance* startupInstance() const { return startup_; }
    const std::vector<std::unique_ptr<FormInstance>>& instances() const { return instances_; }

    // Looks the event up in the control's event table and runs its handler, if bound.
    void deliver(FormInstance& instance, std::uint16_t controlNumber, std::size_t slot);
    void deliverClick(FormInstance& instance, std::uint8_t controlNumber);
    void windowUnloaded(FormInstance& instance);

    // A stored picture decoded: taken from those decoded ahead, or decoded now.
    QImage picture(const model::StoredPicture& stored);

    // Every window goes and no further handler runs.
    void end(int exitStatus);
    std::optional<int> exitStatus() const { return exitStatus_; }

    // A failure that cannot travel as an exception: reported in the error box
    // once the running handler is left, or at once outside one; then the program ends.
    void fault(RuntimeError error);

private:
    // Runs the start or a handler. Nothing may unwind into the toolkit's event
    // dispatch, which cannot carry it: whatever fails ends the program through the error box.
    void guarded(std::string_view window, const std::function<void()>& run);
    void reportFault();

    const model::ProgramTable& program_;
    ErrorBox errorBox_;
    PicturesAhead* startupPictures_;
    std::vector<std::unique_ptr<FormInstance>> instances_;
    FormInstance* startup_ = nullptr;
    bool stopping_ = false;
    int guarding_ = 0;  // the start or handlers running; a window's load runs inside another
    std::optional<RuntimeError> fault_;
    std::optional<int> exitStatus_;
};

}  // namespace verdalis::runtime
