// The bounding box of a menu: where its window opens and the origin of its
// prompts and screen text.
#pragma once

namespace menugen {

struct menu_box {
    int first_col = 1, first_row = 1, width = 2, height = 2;
};

extern menu_box bounds;

// Sets bounds for menu number from page 1 of the work file and, with
// with_prompts, the prompts of the current list.
void menu_bounds(int number, bool with_prompts);

}
