#include "designer/startup/awaiting_definition.h"
#include "designer/startup/designer_state.h"
#include "wexlo.h"

namespace designer {

void cmd_global_conds() { need_definition(); }
void cmd_header() { need_definition(); }
// The document asks the state word, not the element list.
void doc_program()
{
    if (!(def_flags & def_loaded)) errmsg("No Current Program Definition");
}

}
