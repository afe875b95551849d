// The screen-image converter: one page of screen text to the display calls
// that redraw it, cell for cell.
#pragma once
#include "menu_generator/page_image.h"

namespace menugen {

// Converts image (consumed) into the block of window index window; pooled
// strings are numbered from pool_number, which advances.
void conv_image(screen_image &image, int window, int &pool_number);
// Page p (from 1) of the page work file.
void conv_page(int page, int window, int &pool_number);

}
