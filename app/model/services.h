#pragma once

// The services of the form run time that the program's code calls.

#include "program_table.h"
#include "window_interface.h"

#include <cstdint>

namespace verdalis::model {

// Hands the program to the run time; never returns.
[[noreturn]] void ThunRTMain(const ProgramTable& program);

// Fills an empty instance slot with a new instance of the window, or raises
// the run time's error. Builds nothing yet.
void vbaNew2(const WindowEntry& window, WindowInterface** slot);

// Called with a negative status only: raises the run time's error, which
// leaves the click handler through its guard and ends the program.
[[noreturn]] void vbaHresultCheckObj(Status status, WindowInterface* instance, const Guid& interfaceId,
                                     InterfaceMethod failed);

// Ends the program at once: every window goes and no further handler runs.
[[noreturn]] void vbaEnd();

// The run time's guard around a click handler: while the run time's error
// leaves the handler, it runs the handler's clean-up.
class vbaExceptHandler {
public:
    using Cleanup = void (*)(void* context);
    vbaExceptHandler(Cleanup cleanup, void* context) noexcept;
    ~vbaExceptHandler();
    vbaExceptHandler(const vbaExceptHandler&) = delete;
    vbaExceptHandler& operator=(const vbaExceptHandler&) = delete;

    // The handler ran to its end; nothing is left to clean up.
    void takeDown() noexcept { cleanup_ = nullptr; }

private:
    Cleanup cleanup_;
    void* context_;
};

// The event receiver operations that head every event table.
Status EVENT_SINK_QueryInterface(const EventTable& table, const Guid& iid, const void** object);
std::uint32_t EVENT_SINK_AddRef(const EventTable& table);
std::uint32_t EVENT_SINK_Release(const EventTable& table);

}  // namespace verdalis::model
