// Per menu: the number of selectable entries, the names of its prompts and its
// display table.
#include "menu_generator/c_text.h"
#include "menu_generator/emit.h"
#include "menu_generator/gen_exits.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/menu_bounds.h"
#include "menu_generator/mnuitem.h"
#include "menu_generator/src_writer.h"
#include "wexlo.h"

namespace menugen {

namespace {

// Copies the current list into a vector so that it can be counted, indexed and walked twice. The
// items still belong to the list, so the pointers last only until it is freed.
std::vector<mnuitem *> items_of_list()
{
    std::vector<mnuitem *> items;
    for (auto *m = static_cast<mnuitem *>(first_lst()); m; m = static_cast<mnuitem *>(next_lst())) items.push_back(m);
    return items;
}

}

// Works on the currently selected list and on bounds, so both must already describe this node. The
// name array and the display table are written in the same item order, so one index fits both.
void emit_menu_defs(mnunode &node)
{
    const std::vector<mnuitem *> items = items_of_list();
    const char *name = node.name.c_str();
    int max_entry = 0;
    // The main menu counts all its items. A sub-menu counts only the leading run on screen 1:
    // screens 1, 1, 2, 1 give 2, though all four items still go into the tables.
    if (node.number == 0) {
        max_entry = static_cast<int>(items.size());
    } else {
        while (max_entry < static_cast<int>(items.size()) && items[max_entry]->screen == 1) ++max_entry;
        // The selection loop would stand on the table's end row.
        if (max_entry == 0) gen_fail("Sub-menu %s has no prompt on its screen to select - please re-design it.", name);
    }
    src_comment("Menu Definition for %s", name);
    src_line(0, 0, "#define     MAX_ENTRY_%s       %d", name, max_entry);
    src_nl();
    src_line(0, 0, "char  *program_%s[] = ", name);
    src_line(0, 0, "{");
    // Four names to a line. The comma test looks at the whole list, not the line: with five items
    // the fourth name keeps its comma and the fifth has none.
    for (std::size_t i = 0; i < items.size(); i += 4) {
        std::string line = "   ";
        for (std::size_t j = i; j < items.size() && j < i + 4; ++j) {
            line += "\"" + c_string(items[j]->name) + "\"";
            if (j + 1 < items.size()) line += ",  ";
        }
        src_line(0, 0, "%s", line.c_str());
    }
    src_line(0, 1, "}");
    src_line(0, 0, "static struct mnutab mnu_%s[] = ", name);
    src_line(0, 0, "{");
    const bool numbered = node.style == 'N' || node.style == 'D';
    int n = 0;
    for (const mnuitem *m : items) {
        // The screen column is an index into whdl. Main menu screens count from 1, so screen 1
        // becomes window 0, while all items of a sub-menu use the sub-menu's number.
        const int screen = node.number == 0 ? m->screen - 1 : node.number;
        // Positions become relative to the menu's bounds, counting from 1: row 5 with first_row 3
        // gives 3.
        const int row = m->row - bounds.first_row + 1, col = m->col - bounds.first_col + 1;
        const std::string text = c_string(m->text), attr = attr_expr(m->attr);
        ++n;
        if (numbered)
            src_line(3, 0, "{ %2d, %2d, %2d,  \"%2d. %s\", %s },", screen, row, col, n, text.c_str(), attr.c_str());
        else
            src_line(3, 0, "{ %2d, %2d, %2d,  \"%s\", %s },", screen, row, col, text.c_str(), attr.c_str());
    }
    // Both end marks are needed: the drawing and mouse loops stop at screen -1, match_ch stops at
    // the NULL text.
    src_line(3, 0, "{ -1,  0,  0,  NULL,    0 }");
    src_line(0, 1, "}");
}

}
