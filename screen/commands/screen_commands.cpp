#include "screen/commands/screen_commands.h"
#include "model/definition/loaded_def.h"

void cmd_screen_painter() { need_definition(); }
