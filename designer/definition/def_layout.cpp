#include "definition/def_state.h"
#include "definition/def_kind.h"
#include "leaving/leaving.h"
#include "startup/designer_state.h"

namespace designer {

layout_def &def_layout()
{
    // One record for the program's life: it keeps what the page work file holds.
    static layout_def ld;
    ld.kind = &def_kind_tab().layout;
    ld.hdr = &def_hdr;
    ld.def_name = def_name();
    ld.work_name = work_name;
    ld.quit_to_front = quit_to_front;
    return ld;
}

}
