// The menu tree: one node per generated menu, in the order found (the main
// menu first, then its sub-menus breadth-first).
#pragma once
#include <deque>
#include <string>

namespace menugen {

struct mnunode {
    std::string name;
    std::string text_name;     // base name of its ".mxt"
    int number = 0;            // list slot and window index
    int win_row = 0, win_col = 0;
    int screens = 1;
    char style = 'A';
    int first_col = 1, first_row = 1, width = 2, height = 2;
};

std::deque<mnunode> &menu_tree();
// The first call makes the main node; then a node for every sub-menu prompt of
// the current list whose name has none yet.
void add_submenus();
const mnunode *find_node(const std::string &name);
int last_number();

}
