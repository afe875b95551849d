/*
 * Holds the title row's state; title_screen moves title_col past the title.
 */
#include "designer/startup/designer_state.h"

namespace designer {

int title_col = 2;
int title_w = 0;

}
