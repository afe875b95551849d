/*
 * Declares the canvas calls; designer_main makes free_canvas once the menu bar returns.
 */
#pragma once
namespace designer {
void set_canvas_size(int rows, int cols);
void free_canvas();
}
