#include "layout/layout_text.h"
#include "canvas/planes.h"

int alloc_planes() { return new_canvas(); }
