/*
 * Holds the automatic placement position and resets it together with the areas' header pointer.
 */
#include "model/areas/design_state.h"
#include "model/areas/area_rec.h"

auto_pos auto_place_at;

void forget_design()
{
    areas.hdr = nullptr;
    auto_place_at = {};
}
