// The loaded definition: its name, the files it keeps open beside the
// definition file and the table file, and the layout record.
#pragma once
#include "designer/definition/def_lists_side.h"
#include "designer/layout/layout_def.h"

#include <string>
#include <string_view>

namespace designer {

inline constexpr std::size_t def_name_len = 8;   // stored in char[11]

std::string &def_name();          // the definition's name; empty when none

// A name from outside as a base name: its part after the last '/' or '\'
// (the extension kept); "" for "." and "..".
std::string plain_name(std::string_view name);

// What the layout text file functions work on, brought up to date with the
// header, the definition's name and the page work file's name.
layout_def &def_layout();

}
