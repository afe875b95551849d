/*
 * Puts the definition's name on the title row, and derives the directory and file pattern the
 * pickers use from the current kind.
 */
#include "designer/definition/file_commands.h"
#include "model/kind/designer_kind.h"
#include "designer/definition/def_state.h"
#include "designer/startup/designer_state.h"
#include "wexlo.h"

namespace designer {

void show_def_name()
{
    sel_w(&title_w);
    disp_w(1, title_col, REVVID, "%-8s", def_name().c_str());
}

std::string def_dir() { return dir_path("", kind().layout.dir_kind); }

std::string def_pattern() { return std::string("*") + kind().def_ext; }

}
