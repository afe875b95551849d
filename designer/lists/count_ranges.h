// What the table lists hold that some menu items depend on.
#pragma once

namespace designer {

struct range_count {
    bool any_range = false;   // an element has Dynamic Range Selection
    int keyed = 0;            // elements whose key type is not 'N'
};

// Over lists 0-13, each made current so that a swapped list is read back; the
// current list is current again afterwards.
range_count count_ranges();

}
