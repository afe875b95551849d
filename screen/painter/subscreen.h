// The preview of an element's popup screen: the first screen of the named
// screen definition cut to the part it uses, with its elements' images.
#pragma once
#include "model/records/elemrec.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char *msg_subscreen_corrupt = "Can't display sub-screen %s sensibly, may be corrupt";

struct subscreen_image {
    int height = 0, width = 0;
    std::vector<std::uint8_t> chars, attrs;   // height x width cells, row by row
    bool framed = false;                      // the "NOT YET DEFINED" box
};

// The image for e's popup screen; false when e names none. A screen not
// designed yet gives a framed box naming it, "NOT YET" and "DEFINED".
bool subscreen_of(const elemrec &e, subscreen_image &img);
