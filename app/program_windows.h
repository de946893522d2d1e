#pragma once

#include "app/model/program_table.h"

namespace verdalis::app {

// The sixteen window entries in program order, generated at build time from
// the packed blocks.
extern const model::WindowEntry kWindowEntries[16];

}  // namespace verdalis::app
