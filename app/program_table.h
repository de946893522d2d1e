#pragma once

#include "app/model/program_table.h"

namespace verdalis::app {

extern const model::ProgramTable kProgramTable;

}  // namespace verdalis::app
