/*
 * Holds the menu tree and hands out menu numbers. Nodes are only appended, in a deque, so
 * references to earlier nodes stay valid while pass_tree makes the tree grow.
 */
#include "menu_generator/menu_tree.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/mnuitem.h"
#include "wexlo.h"

namespace menugen {

namespace {
std::deque<mnunode> tree;
int counter = 0;
}

std::deque<mnunode> &menu_tree() { return tree; }

const mnunode *find_node(const std::string &name)
{
    for (const mnunode &n : tree)
        if (n.name == name) return &n;
    return nullptr;
}

int last_number() { return tree.empty() ? 0 : tree.back().number; }

void add_submenus()
{
    if (tree.empty()) {
        mnunode main;
        main.name = gen.main_name;
        main.number = 0;
        tree.push_back(main);
        // The main menu's screens take the window indexes before the sub-menus.
        counter = gen.largest_screen > 0 ? gen.largest_screen - 1 : 0;
    }
    for (auto *m = static_cast<mnuitem *>(first_lst()); m; m = static_cast<mnuitem *>(next_lst())) {
        // A menu reached by several prompts gets a single node. This also ends the walk when two
        // menus lead to each other.
        if (m->submenu != 'Y' || find_node(m->name)) continue;
        mnunode n;
        n.name = m->name;
        // Raised before use, so number 0 stays with the main menu.
        n.number = ++counter;
        n.win_row = m->sub_row;
        n.win_col = m->sub_col;
        tree.push_back(n);
    }
}

}
