#include "batch/commands/batch_commands.h"
#include "model/definition/loaded_def.h"

void cmd_batch_painter() { need_definition(); }
void cmd_batch_conds() { need_definition(); }
