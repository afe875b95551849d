// dsp_text_NAME: a menu's screen pages and its key legend.
#include "menu_generator/conv_page.h"
#include "menu_generator/emit.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/menu_bounds.h"
#include "menu_generator/src_writer.h"

namespace menugen {

namespace {

// Chooses the key list by style, and within it the form with or without the help key. In these
// lists -1 stands before a literal text where the other entries have a key code and a prompt, and
// 0 ends the list. Style D names no K_CR.
void legend(char style)
{
    const bool h = gen.help;
    switch (style) {
    case 'D':
        src_line(3, 1, h ? "keys_w(K_F1, help_prompt, -1, \"^Digit^ Select \", K_ESC, exit_prompt, 0)"
                         : "keys_w(-1, \"^Digit^ Select \", K_ESC, exit_prompt, 0)");
        break;
    case 'N':
        src_line(3, 1,
                 h ? "keys_w(K_F1, help_prompt, -1, \"^Number^ Choice \", K_CR, select_prompt, K_ESC, exit_prompt, 0)"
                   : "keys_w(-1, \"^Number^ Choice \", K_CR, select_prompt, K_ESC, exit_prompt, 0)");
        break;
    default:
        src_line(3, 1, h ? "keys_w(K_F1, help_prompt, K_CR, select_prompt, K_ESC, exit_prompt, 0)"
                         : "keys_w(K_CR, select_prompt, K_ESC, exit_prompt, 0)");
        break;
    }
}

}

void emit_dsp_text(const mnunode &node)
{
    const char *name = node.name.c_str();
    src_comment("Display Text for Menu %s", name);
    src_line(0, 0, gen.dialect == 0 ? "void dsp_text_%s(void)" : "void dsp_text_%s()", name);
    src_line(0, 0, "{");
    // Must be set before conv_page, since the written rows and columns are counted from these
    // bounds. The column comes before the row in this initialiser.
    bounds = {node.first_col, node.first_row, node.width, node.height};
    // Declared outside the loop, so one counter serves the whole menu and does not restart on each
    // page.
    int pool_number = 0;
    src_open(false);
    for (int p = 1; p <= node.screens; ++p) {
        // Gives the window index that create_windows uses: a main menu of three screens writes to
        // 0, 1 and 2, and a one-screen submenu numbered 4 writes to 4.
        conv_page(p, node.number + p - 1, pool_number);
        src_nl();
        legend(node.style);
    }
    src_close(false, -1);
    src_line(0, 0, "}");
}

}
