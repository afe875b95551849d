/*
 * Forwards the layout code's request for canvas planes to new_canvas.
 */
#include "designer/layout/layout_text.h"
#include "model/canvas/planes.h"

int alloc_planes() { return new_canvas(); }
