// The program table: settings, window list, identifiers, control tables,
// event tables and the 31 bindings.

#include "expected_windows.h"
#include "printers.h"

#include "app/model/control_kinds.h"
#include "app/model/services.h"
#include "app/instance_slots.h"
#include "app/program_table.h"
#include "app/program_windows.h"
#include "app/window_identifiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace verdalis::program_tests {
namespace {

using model::ControlEntry;
using model::Guid;
using model::Kind;
using model::WindowEntry;

const model::ProgramTable& table = app::kProgramTable;

Guid classId(Kind kind) {
    switch (kind) {
    case Kind::CommandButton: return model::kCommandButtonClassId;
    case Kind::Label: return model::kLabelClassId;
    case Kind::Image: return model::kImageClassId;
    case Kind::Form: return model::kFormClassId;
    }
    return {};
}

std::size_t eventsOf(Kind kind) {
    switch (kind) {
    case Kind::CommandButton: return model::kCommandButtonEvents;
    case Kind::Label: return model::kLabelEvents;
    case Kind::Image: return model::kImageEvents;
    case Kind::Form: return model::kFormEvents;
    }
    return 0;
}

Guid headId(const WindowEntry& window, std::size_t offset) {
    Guid id;
    std::ranges::copy(window.description.subspan(offset, id.bytes.size()), id.bytes.begin());
    return id;
}

// The window's own entry stands for a Form; every other entry for its control.
const ExpectedControl* expectedControl(const ExpectedWindow& window, std::uint16_t number) {
    for (const ExpectedControl& c : window.controls)
        if (c.number == number) return &c;
    return nullptr;
}

Kind kindOf(const ExpectedWindow& window, const ControlEntry& entry) {
    const ExpectedControl* c = expectedControl(window, entry.number);
    return c ? c->kind : Kind::Form;
}

TEST(ProgramTable, SettingsAndWindowList) {
    EXPECT_EQ(table.settings.description, "Verdalis");
    EXPECT_EQ(table.settings.executableName, "Verdalis");
    EXPECT_EQ(table.settings.helpFile, "") << "help file";
    EXPECT_EQ(table.settings.startupProcedure, nullptr) << "start-up procedure";
    EXPECT_TRUE(table.settings.singleThreaded);
    EXPECT_EQ(table.settings.locale, 0x409);
    EXPECT_EQ(table.settings.secondLocale, 0x419);
    EXPECT_EQ(table.versionMajor, 1);
    EXPECT_EQ(table.versionMinor, 0);
    ASSERT_EQ(table.windows.size(), 16u);
    EXPECT_EQ(table.windows.data(), app::kWindowEntries);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(table.windows[i].index, i);
        EXPECT_EQ(table.windows[i].name, expectedWindows()[i].name) << "at index " << i;
    }
}

TEST(ProgramTable, IdentifiersRepeatTheBlockHeadsAndAreAllDifferent) {
    std::vector<Guid> all;
    for (std::size_t i = 0; i < 16; ++i) {
        const WindowEntry& w = table.windows[i];
        const app::WindowIdentifiers& ids = app::kWindowIdentifiers[i];
        SCOPED_TRACE(expectedWindows()[i].name);
        ASSERT_GE(w.description.size(), 0x25u);
        EXPECT_EQ(w.windowId, headId(w, 0x05)) << "window identifier against the block head";
        EXPECT_EQ(w.interfaceId, headId(w, 0x15)) << "interface identifier against the block head";
        EXPECT_EQ(w.windowId, ids.windowId);
        EXPECT_EQ(w.interfaceId, ids.interfaceId);
        EXPECT_EQ(w.furtherIds, ids.further);
        all.insert(all.end(), {ids.windowId, ids.interfaceId, ids.further[0], ids.further[1]});
    }
    ASSERT_EQ(all.size(), 64u);
    all.insert(all.end(), {app::kProgramIds[0], app::kProgramIds[1], model::kFormClassId,
                           model::kCommandButtonClassId, model::kLabelClassId, model::kImageClassId});
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b)
            EXPECT_NE(all[a], all[b]) << "identifiers " << a << " and " << b << " (in window order, 4 each)";
}

TEST(ProgramTable, ControlTablesMatchTheControls) {
    std::size_t entries = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        const WindowEntry& w = table.windows[i];
        const ExpectedWindow& expected = expectedWindows()[i];
        SCOPED_TRACE(expected.name);
        entries += w.controls.size();
        EXPECT_EQ(w.controls.size(), expected.controls.size() + 1) << "control entries";

        const ControlEntry* own = w.controlByNumber(model::kWindowItself);
        ASSERT_NE(own, nullptr) << "no entry for the window itself";
        EXPECT_EQ(own->name, "Form");
        EXPECT_EQ(own->kind, model::kFormClassId);

        std::set<std::uint16_t> numbers;
        for (const ControlEntry& e : w.controls) numbers.insert(e.number);
        EXPECT_EQ(numbers.size(), w.controls.size()) << "a control number occurs twice";

        for (const ExpectedControl& c : expected.controls) {
            SCOPED_TRACE(c.name);
            const ControlEntry* e = w.controlByNumber(c.number);
            ASSERT_NE(e, nullptr) << "no entry with control number " << int{c.number};
            EXPECT_EQ(e->name, c.name);
            EXPECT_EQ(e->kind, classId(c.kind));
        }
    }
    EXPECT_EQ(entries, 65u);
}

TEST(ProgramTable, EventTablesHeadAndSlotsPerKind) {
    std::map<Kind, std::size_t> tables, slots;
    for (std::size_t i = 0; i < 16; ++i) {
        const WindowEntry& w = table.windows[i];
        for (const ControlEntry& e : w.controls) {
            SCOPED_TRACE(::testing::Message() << expectedWindows()[i].name << " " << e.name);
            ASSERT_NE(e.events, nullptr);
            EXPECT_EQ(e.events->control, &e) << "event table points back at another control entry";
            EXPECT_EQ(e.events->window, &w) << "event table points at another window entry";
            EXPECT_EQ(e.events->queryInterface, &model::EVENT_SINK_QueryInterface);
            EXPECT_EQ(e.events->addRef, &model::EVENT_SINK_AddRef);
            EXPECT_EQ(e.events->release, &model::EVENT_SINK_Release);
            const Kind kind = kindOf(expectedWindows()[i], e);
            EXPECT_EQ(e.eventCount(), eventsOf(kind)) << "event slots";
            ++tables[kind];
            slots[kind] += e.eventCount();
        }
    }
    EXPECT_EQ(tables[Kind::CommandButton], 31u);
    EXPECT_EQ(tables[Kind::Label], 15u);
    EXPECT_EQ(tables[Kind::Image], 3u);
    EXPECT_EQ(tables[Kind::Form], 16u);
    EXPECT_EQ(slots[Kind::CommandButton], 527u);
    EXPECT_EQ(slots[Kind::Label], 270u);
    EXPECT_EQ(slots[Kind::Image], 39u);
    EXPECT_EQ(slots[Kind::Form], 496u);
}

TEST(ProgramTable, EachButtonsClickAloneIsBoundToItsOwnHandler) {
    std::set<model::ClickHandler> handlers;
    std::size_t bound = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        const ExpectedWindow& expected = expectedWindows()[i];
        for (const ControlEntry& e : table.windows[i].controls) {
            SCOPED_TRACE(::testing::Message() << expected.name << " " << e.name);
            ASSERT_NE(e.events, nullptr);
            const ExpectedControl* c = expectedControl(expected, e.number);
            for (std::size_t slot = 0; slot < e.events->slots.size(); ++slot) {
                const model::ClickHandler h = e.events->slots[slot];
                const bool isClick = slot == model::kClickSlot && c && c->kind == Kind::CommandButton;
                if (isClick) {
                    EXPECT_EQ(h, c->click) << "Click bound to another handler than " << expected.name << "_"
                                           << c->name << "_Click";
                } else {
                    EXPECT_EQ(h, nullptr) << "slot " << slot << " is bound";
                }
                if (h) {
                    ++bound;
                    handlers.insert(h);
                }
            }
        }
    }
    EXPECT_EQ(bound, 31u);
    EXPECT_EQ(handlers.size(), 31u) << "a handler is bound twice";
}

// Form2 to Form16 have a slot each, in table order; Form1 has none, and a
// release build refuses to reach it as much as a debug build.
TEST(ProgramTable, OnlyForm2ToForm16AreReachedThroughASlot) {
    EXPECT_EQ(&app::reach(app::Window::Form2).entry, &table.windows[1]);
    EXPECT_EQ(&app::reach(app::Window::Form16).entry, &table.windows[15]);
    EXPECT_NE(&app::reach(app::Window::Form2).slot, &app::reach(app::Window::Form3).slot);
    EXPECT_THROW(app::reach(app::Window::Form1), std::out_of_range);
    EXPECT_THROW(app::reach(static_cast<app::Window>(16)), std::out_of_range);
}

}  // namespace
}  // namespace verdalis::program_tests
