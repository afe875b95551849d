// The start of a loaded definition's lists, once its table file is open.
#pragma once

namespace designer {
// Builds lists 19, 0, 17, 16 and 15 and leaves list 0 current. A missing
// dictionary leaves the designer for the front end.
void load_dict();
}
