// The title row's globals that the designer's start-up sets; the state word
// and the loaded definition itself are the model's.
#pragma once
#include "model/definition/loaded_def.h"

namespace designer {

extern int title_col;            // the column behind the title text on row 1
extern int title_w;              // the title window's handle variable

}
