// The screen designer's element lists: their slots' hooks, their key line and
// the list commands Maintenance and meNu.
#pragma once

namespace designer {
struct process_menu;
}

namespace screen {

// The Process menu of the computes: they have no totals.
const designer::process_menu &comp_menu();

// What the screen designer sets in list n's slot after the common hooks.
void list_hooks(int list);
// The key line of every list window, registered once at start-up.
void use_list_style();

void cmd_data();         // Maintenance
void cmd_menu_opts();    // meNu

// The Process key of the conditions list: the condition of the item.
void edit_global_cond(int row, void *record);

// 0 when list 17 has a Used option and no two options share a key; else
// after the message of the first rule broken, 1.
int check_menu_opts();

}
