#pragma once
namespace designer {
void set_canvas_size(int rows, int cols);
void free_canvas();
}
extern "C" int open_help(const char *name);
