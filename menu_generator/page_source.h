// Where the converter and the bounds get a menu's pages: the canvas and page
// store of the painter, over the page work file.
#pragma once
#include "menu_generator/page_image.h"

namespace menugen {

// Sizes the canvas to one screen page; false when its planes do not fit.
bool size_canvas();
void close_page_store();

}
