#include "programs/wiring/designer_wiring.h"
#include "designer/computes/comp_editors.h"
#include "designer/definition/def_state.h"
#include "designer/layout/layout_text.h"
#include "designer/leaving/leaving.h"
#include "designer/processes/install_dialogs.h"
#include "designer/processes/report_processes.h"
#include "designer/xref/xref_link.h"
#include "model/canvas/page_store.h"
#include "model/hooks/definition_hooks.h"
#include "painter/block/block_mode.h"
#include "painter/boxes/drawing_hooks.h"
#include "painter/elements/place_elems.h"
#include "painter/keybar/paint_kind.h"
#include "painter/rowcol/rowcol.h"

namespace {
int load_layout() { return load_canvas(designer::def_layout()); }

// A page work file that no longer opens ends in File eXit. The save it offers
// may meet the same failure: that one is not answered with another eXit.
void work_file_failed()
{
    static bool leaving = false;
    if (leaving) return;
    leaving = true;
    designer::cmd_exit();
    leaving = false;
}
}

void wire_designer(const designer_kind &k)
{
    use_kind(k);
    install_drawing_hooks();   // the painter's line, box, picker and painting modes
    install_block_calls();
    install_rowcol_calls();
    install_elements();        // ELEMENTS mode and the element images
    if (k.paint != nullptr) use_paint_kind(*k.paint);
    def_calls.load_layout = load_layout;
    page_calls.open_failed = work_file_failed;
    def_calls.edit_cond = designer::edit_cond;
    def_calls.count_conds = designer::count_conds;
    def_calls.move_to_area = [](int row, elemrec *e) { designer::move_to_area(row, e); };
    designer::install_dialogs();
    designer::install_xref_loader();
}
