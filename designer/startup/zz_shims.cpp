/*
 * Gives both canvas calls empty bodies, so calling them changes nothing.
 */
#include "startup/canvas_link.h"
namespace designer {
void set_canvas_size(int, int) {}
void free_canvas() {}
}
