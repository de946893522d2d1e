#pragma once

#include "app/model/program_table.h"
#include "app/model/window_interface.h"
#include "runtime/form_window.h"
#include "runtime/runtime_error.h"

#include <QPointer>

#include <cstdint>

namespace verdalis::runtime {

class FormRuntime;

// The one live instance of a window. Creating it builds nothing: the window
// is built from its block at the first Show, and again after the user closed it.
class FormInstance final : public model::WindowInterface {
public:
    FormInstance(FormRuntime& runtime, const model::WindowEntry& entry);
    ~FormInstance();

    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    model::Status setVisible(bool visible) override;
    model::Status Show(const model::Variant& modal, const model::Variant& owner) override;

    const model::WindowEntry& entry() const { return entry_; }
    std::uint32_t references() const { return references_; }
    bool loaded() const { return window_ != nullptr; }
    FormWindow* window() const { return window_; }
    // Why the last operation failed, for the error box; empty after one that did not.
    const FailureReason& lastError() const { return lastError_; }

    // Ends the window with the program.
    void discard();

private:
    model::Status fail(model::Status status, FailureReason reason);
    model::Status build();
    void unload();

    FormRuntime& runtime_;
    const model::WindowEntry& entry_;
    std::uint32_t references_ = 0;
    QPointer<FormWindow> window_;
    FailureReason lastError_;
};

}  // namespace verdalis::runtime
