/*
 * Runs a designer from start-up to the end of its menu bar. title_screen comes early because it
 * sets up the windows and reads the environment, which the work file's name and the canvas size
 * then rely on. The lists are built before the menus, whose commands work on them.
 */
#include "designer/startup/designer_main.h"
#include "model/kind/designer_kind.h"
#include "designer/startup/designer_state.h"
#include "model/canvas/canvas.h"
#include "model/canvas/planes.h"
#include "designer/startup/init_lists.h"
#include "designer/startup/menu_templates.h"
#include "designer/startup/title_screen.h"
#include "designer/startup/work_file_name.h"
#include "wexlo.h"

namespace designer {

int designer_main()
{
    open_help("kelvar");
    db_quiet = 1;
    reg_seqdrv(1);
    mouse_init();
    title_screen(kind().title);
    name_work_file();   // in the definition directory the environment names
    def_flags = 0;
    push_key('F');     // the bar's first key opens the File pull-down
    const int rows = layout_rows(kind(), w_nrows);
    cnv.rows = cnv.view_rows = static_cast<std::int16_t>(rows);
    cnv.width = cnv.view_cols = static_cast<std::int16_t>(w_ncols);
    cnv.plane_size = static_cast<std::uint16_t>(rows * w_ncols);
    init_lists();
    if (sel_lst(0) < 0) fatal("FATAL ERROR : Cannot Access List");
    // Cleared first, because a hook that is not null can put its entry on the menus.
    hooks() = {};
    kind().write_hooks();
    build_menus();
    free_canvas();
    cursor(1);
    return 0;
}

}
