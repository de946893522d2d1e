#pragma once

// What the executable hands to the form run time at start: constant data,
// complete when the program is made.

#include "guid.h"
#include "window_interface.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace verdalis::model {

struct ControlEntry;
struct WindowEntry;
struct EventTable;

// An event slot: empty, or a binding to a click handler, which the run time
// calls on the instance of the handler's own window.
using ClickHandler = void (*)(WindowInterface& self);

// Heads every event table; the run time uses the table as the event receiver
// of its control or window through these.
using EventSinkQueryInterface = Status (*)(const EventTable& table, const Guid& iid, const void** object);
using EventSinkAddRef = std::uint32_t (*)(const EventTable& table);
using EventSinkRelease = std::uint32_t (*)(const EventTable& table);

struct EventTable {
    const ControlEntry* control;
    const WindowEntry* window;
    EventSinkQueryInterface queryInterface;
    EventSinkAddRef addRef;
    EventSinkRelease release;
    std::span<const ClickHandler> slots;  // one per event of the kind, in the kind's order
};

// Events per kind.
inline constexpr std::size_t kCommandButtonEvents = 17;
inline constexpr std::size_t kLabelEvents = 18;
inline constexpr std::size_t kImageEvents = 13;
inline constexpr std::size_t kFormEvents = 31;

// Where an event stands in its kind's slots: a button's Click, a window's Load and Unload.
inline constexpr std::size_t kClickSlot = 0;
inline constexpr std::size_t kFormLoadSlot = 1;
inline constexpr std::size_t kFormUnloadSlot = 2;

// A button's slots with its Click bound to the handler, and no other event.
constexpr std::array<ClickHandler, kCommandButtonEvents> buttonSlots(ClickHandler click) {
    std::array<ClickHandler, kCommandButtonEvents> slots{};
    slots[kClickSlot] = click;
    return slots;
}

// The number a window's own control entry carries; no control has it.
inline constexpr std::uint16_t kWindowItself = 65535;

struct ControlEntry {
    std::string_view name;  // "Form" for the window's own entry
    std::uint16_t number;   // the control number of its control description
    Guid kind;              // kFormClassId for the window's own entry
    const EventTable* events;

    std::size_t eventCount() const { return events->slots.size(); }
};

struct WindowEntry {
    std::uint16_t index;
    std::string_view name;
    Guid windowId;                          // also first at the head of its block
    std::span<const std::uint8_t> description;  // the whole block
    std::span<const ControlEntry> controls; // one per control, and the window's own
    Guid interfaceId;                       // the copy click handlers report failures with
    std::array<Guid, 2> furtherIds;         // read by no code of the program

    const ControlEntry* controlByNumber(std::uint16_t number) const {
        for (const ControlEntry& entry : controls)
            if (entry.number == number) return &entry;
        return nullptr;
    }
};

struct ProgramSettings {
    std::string_view description;
    std::string_view executableName;
    std::string_view helpFile;          // empty: no help
    void (*startupProcedure)();         // null: the run time shows the first window
    bool singleThreaded;
    std::uint16_t locale;
    std::uint16_t secondLocale;
};

struct ProgramTable {
    ProgramSettings settings;
    std::span<const WindowEntry> windows;  // the first is the start-up window
    std::array<Guid, 2> ids;
    std::uint16_t versionMajor, versionMinor;
};

}  // namespace verdalis::model
