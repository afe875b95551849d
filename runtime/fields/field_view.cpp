/*
 * Caps the screen cells of fields through one engine-wide limit; nested guards restore the
 * previous cap, and 0 means none.
 */
#include "runtime/fields/field_view.h"
#include "runtime/fields/field_state.h"

#include <algorithm>

namespace fields {

view_limit::view_limit(int cells) : was_(engine().view_cells) { engine().view_cells = std::max(cells, 0); }

view_limit::~view_limit() { engine().view_cells = was_; }

int view_cells(int width)
{
    const int most = engine().view_cells;
    return most > 0 ? std::min(width, most) : width;
}

}
