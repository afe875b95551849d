// The current attribute: the attribute choice and the previous attribute.
#pragma once
#include <cstdint>

extern std::int16_t prev_attr;   // the previous attribute (1 at start)

// "select Attribute": the choice of attributes 1-15 by their print or colour
// names; a choice becomes the current attribute.
void pick_attr();
// "toggle to Previous attribute".
void swap_attr();
