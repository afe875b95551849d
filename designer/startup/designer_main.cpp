#include "startup/designer_main.h"
#include "designer_kind.h"
#include "startup/designer_state.h"
#include "canvas/canvas.h"
#include "canvas/planes.h"
#include "boxes/drawing_hooks.h"
#include "block/block_mode.h"
#include "rowcol/rowcol.h"
#include "elements/place_elems.h"
#include "startup/init_lists.h"
#include "startup/menu_templates.h"
#include "startup/title_screen.h"
#include "startup/work_file_name.h"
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
    const int rows = kind().canvas_rows > 0 ? kind().canvas_rows : w_nrows - 1;
    cnv.rows = cnv.view_rows = static_cast<std::int16_t>(rows);
    cnv.width = cnv.view_cols = static_cast<std::int16_t>(w_ncols);
    cnv.plane_size = static_cast<std::uint16_t>(rows * w_ncols);
    install_drawing_hooks();   // the painter's line, box, picker and painting modes
    install_block_calls();
    install_rowcol_calls();
    install_elements();        // ELEMENTS mode and the element images
    init_lists();
    if (sel_lst(0) < 0) fatal("FATAL ERROR : Cannot Access List");
    hooks() = {};
    kind().write_hooks();
    build_menus();
    free_canvas();
    cursor(1);
    return 0;
}

}
