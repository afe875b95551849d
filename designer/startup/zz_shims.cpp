#include "startup/canvas_link.h"
namespace designer {
void set_canvas_size(int, int) {}
void free_canvas() {}
}
extern "C" int open_help(const char *) { return 0; }
