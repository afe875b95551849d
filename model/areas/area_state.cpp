// The area records and which page pair holds each area.
#include "model/areas/area_rec.h"

area_state areas;

int pair_of(int area)
{
    constexpr int pairs[] = {0, 0, 0, 1, 1, 2, 3};
    return area >= 0 && area < 7 ? pairs[area] : 4;
}
