#include "app/model/services.h"
#include "app/program_table.h"

int main() { verdalis::model::ThunRTMain(verdalis::app::kProgramTable); }
