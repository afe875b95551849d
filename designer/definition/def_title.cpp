#include "definition/file_commands.h"
#include "definition/def_kind.h"
#include "definition/def_state.h"
#include "startup/designer_state.h"
#include "wexlo.h"

namespace designer {

void show_def_name()
{
    sel_w(&title_w);
    disp_w(1, title_col, REVVID, "%-8s", def_name().c_str());
}

std::string def_dir() { return dir_path("", def_kind_tab().dir_kind); }

}
