// The names of a definition's layout files.
#pragma once
#include "designer/layout/layout_def.h"

#include <string>
#include <string_view>

// A name from outside (typed, or read from a stored file) as a base name: the
// part after its last '/' or '\'; "" for "." and "..".
std::string base_name(std::string_view name);

// The layout text file's path in the definition directory. Its base name is
// the header's text file name, which becomes the definition name when empty.
std::string text_path(layout_def &ld);
// The page work file's path in the definition directory.
std::string work_path(const layout_def &ld);
// A template for create_temp in the directory of dir_kind.
std::string temp_template(int dir_kind);
