#pragma once

namespace designer {
// The hooks every designer writes the same: File, Maintenance, Compute, eXtras
// and Generate on the bar, the File commands and the Generate pull-down. Each
// designer then writes the entries in which it differs.
void write_common_hooks();
}
