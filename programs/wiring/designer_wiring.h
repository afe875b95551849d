// What every designer wires up before its menu bar runs: its table made
// current, the painter's modes joined to the painter, and the hooks through
// which the painter reaches the designer core.
#pragma once
#include "model/kind/designer_kind.h"

void wire_designer(const designer_kind &k);
