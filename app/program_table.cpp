#include "app/program_table.h"

#include "app/program_windows.h"
#include "app/window_identifiers.h"

namespace verdalis::app {

const model::ProgramTable kProgramTable{
    .settings = {.description = "Verdalis",
                 .executableName = "Verdalis",
                 .helpFile = "",
                 .startupProcedure = nullptr,
                 .singleThreaded = true,
                 .locale = 0x409,
                 .secondLocale = 0x419},
    .windows = kWindowEntries,
    .ids = kProgramIds,
    .versionMajor = 1,
    .versionMinor = 0,
};

}  // namespace verdalis::app
