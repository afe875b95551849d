#include "designer/startup/awaiting_definition.h"
#include "designer/startup/designer_state.h"
#include "wexlo.h"

namespace designer {

// The document asks the state word, not the element list.
void doc_program()
{
    if (!(def_flags & def_loaded)) errmsg("No Current Program Definition");
}

}
