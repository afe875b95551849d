// Putting a finished file in place of another in one step: the target is either
// the old file or the new one, never missing or partial.
#pragma once
#include <string_view>

namespace platform {

// Renames from onto to, replacing an existing to; 0, or -1 when it failed.
int replace_file(std::string_view from, std::string_view to);

}
