// File Import: an old screen definition, its table template and its screen
// text made into a new definition, which the designer then holds as any
// other (Save writes it).
#include "screen/import/import_run.h"
#include "screen/import/scr_import.h"

namespace screen {

namespace {

const defhdr &new_header() { return scr_imp().hdr; }

void fill()
{
    load_import();
    place_menu_elems();
}

constexpr import_steps screen_import{1, "*.scr", "New Screen Name:", open_import, new_header, load_old_text, fill,
                                     close_scr_import};

}

void do_import() { run_import(screen_import); }

}
