#include "designer/definition/def_state.h"
#include "model/kind/designer_kind.h"
#include "designer/import/import.h"
#include "designer/import/import_state.h"
#include "designer/leaving/leaving.h"
#include "designer/startup/designer_state.h"

namespace designer {

layout_def &def_layout()
{
    // One record for the program's life: it keeps what the page work file holds.
    static layout_def ld;
    ld.kind = &kind().layout;
    ld.hdr = &def_hdr;
    ld.def_name = def_name();
    ld.work_name = work_name;
    ld.quit_to_front = quit_to_front;
    ld.load_text = import_mode() ? load_text : nullptr;
    return ld;
}

}
