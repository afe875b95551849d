// do_menu_NAME: a menu's windows and its selection loop.
#include "menu_generator/emit.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/mnuitem.h"
#include "menu_generator/src_writer.h"
#include "wexlo.h"

namespace menugen {

namespace {

// A style-N menu gets no mouse zones, so it has no level to remove either.
void delete_mouse_level(const mnunode &node, int indent)
{
    if (node.style == 'N') return;
    // The directives go to column 0 of the generated source, so the mouse code is compiled only
    // where MOUSE is defined.
    src_line(0, 0, "#ifdef MOUSE");
    src_line(indent, 1, "mouse_delete_level(mouse_level--)");
    src_line(0, 0, "#endif");
}

// The screen is passed as text because it is pasted into the generated call as its argument.
void add_mouse_zones(const mnunode &node, int indent, const char *screen)
{
    if (!gen.mouse || node.style == 'N') return;
    src_line(0, 0, "#ifdef MOUSE");
    src_line(indent, 1, "do_mouse(mnu_%s, %s)", node.name.c_str(), screen);
    src_line(0, 0, "#endif");
}

void create_windows(const mnunode &node)
{
    const char *name = node.name.c_str();
    src_comment("Create the window, display the prompts & text");
    // A nonzero number is a submenu with a place and size of its own; the main menu's windows take
    // the full width and leave the last screen row free.
    if (node.number != 0) {
        int row = node.win_row, col = node.win_col;
        // Moves a window that would overrun the screen up and left. If screen_rows were 25, a
        // height of 10 at row 18 would give row 15, so the window ends on row 24 and the last row
        // stays free. Across 80 columns, a width of 30 at column 60 would move to column 51 and
        // end on column 80.
        if (screen_rows - 1 < row + node.height) row = screen_rows - node.height;
        if (screen_cols < col + node.width) col = screen_cols - node.width + 1;
        // A position left of or above the screen would put the window off it.
        if (row < 1) row = 1;
        if (col < 1) col = 1;
        const std::string number = std::to_string(node.number);
        src_line(3, 1, "whdl[%d] = 0", node.number);
        src_line(3, 1, "ncreate_w(%d, %d, %d, %d, &whdl[%d])", row, col, node.height, node.width, node.number);
        add_mouse_zones(node, 3, number.c_str());
        src_line(3, 1, "dsp_text_%s()", name);
        src_line(3, 1, "do_screen(mnu_%s, %d)", name, node.number);
    } else if (node.screens > 1) {
        // All the windows are created in a first loop and filled in a second, which is why the
        // second has to select each one again before do_screen.
        src_line(3, 0, "for (i = 0; i < %d; i++)", node.screens);
        src_line(3, 0, "{");
        src_line(6, 1, "whdl[i] = 0");
        src_line(6, 1, "ncreate_w(1, 1, (w_nrows - 1), w_ncols, &whdl[i])");
        src_line(3, 0, "}");
        // One level for all the screens, which leaving removes; it holds the
        // zones of the screen shown only, at first the one made last, on top.
        const std::string top = std::to_string(node.screens - 1);
        add_mouse_zones(node, 3, top.c_str());
        src_line(3, 1, "dsp_text_%s()", name);
        src_line(3, 0, "for (i = 0; i < %d; i++)", node.screens);
        src_line(3, 0, "{");
        src_line(6, 1, "sel_w(&whdl[i])");
        src_line(6, 1, "do_screen(mnu_%s, i)", name);
        src_line(3, 0, "}");
    } else {
        src_line(3, 1, "whdl[0] = 0");
        src_line(3, 1, "ncreate_w(1, 1, (w_nrows - 1), w_ncols, &whdl[0])");
        add_mouse_zones(node, 3, "0");
        src_line(3, 1, "dsp_text_%s()", name);
        src_line(3, 1, "do_screen(mnu_%s, 0)", name);
    }
}

}

// Writes one function: local variables, window creation, then an endless loop that gets a
// selection and switches on it. What is written depends on whether the menu is a submenu and
// whether menus pull down. The items are read from the current list, so the caller must have made
// this menu's list current.
void emit_do_menu(const mnunode &node)
{
    const char *name = node.name.c_str();
    const bool sub = node.number != 0, pd = gen.pull_down, pd_main = pd && !sub;
    src_comment("Function : DO_MENU");
    src_line(0, 0, gen.dialect == 0 ? "int do_menu_%s(void)" : "int do_menu_%s()", name);
    src_line(0, 0, "{");
    src_line(3, 1, "int   selnum = 0");
    if (pd_main) {
        src_line(3, 1, "int   automode = TRUE");
        src_line(3, 1, "int   callsel = FALSE");
    }
    if (sub) src_line(3, 1, pd ? "int   lastsel, retval" : "int   lastsel");
    // The same condition as the branch of create_windows that writes loops over i; the two must
    // change together.
    if (!sub && node.screens > 1) src_line(3, 1, "int   i");
    create_windows(node);

    src_comment("Get the user input & process");
    src_line(3, 0, "while (TRUE)");
    src_line(3, 0, "{");
    if (sub) src_line(6, 1, "lastsel = selnum");
    switch (node.style) {
    case 'P':
        src_line(6, 1, "selnum = get_Pselection(selnum, mnu_%s, MAX_ENTRY_%s, &automode, callsel)", name, name);
        break;
    case 'N':
    case 'D':
        src_line(6, 1, "selnum = get_%cselection(selnum, MAX_ENTRY_%s)", node.style, name);
        break;
    default:
        src_line(6, 1, "selnum = get_%cselection(selnum, mnu_%s, MAX_ENTRY_%s )", node.style, name, name);
        break;
    }
    src_line(6, 0, "switch (selnum)");
    src_line(6, 0, "{");
    src_line(6, 0, "case -1 :");
    // A pull-down submenu can also be left by -2 and -3, which share the code of -1.
    if (pd && sub) {
        src_line(6, 0, "case -2 :");
        src_line(6, 0, "case -3 :");
    }
    if (sub) src_line(9, 1, "delete_w()");
    // Turns -1, -2 and -3 into 1, 0 and -1, the step for the menu above. It must be written before
    // the line that overwrites selnum.
    if (sub && pd) src_line(9, 1, "retval = selnum + 2");
    if (sub) src_line(9, 1, "selnum = lastsel");
    delete_mouse_level(node, 9);
    src_line(9, 1, sub && pd ? "return(retval)" : "return(0)");

    // Collected once because the items are gone through twice; an item's position here, from 0, is
    // its case number and its index in program_NAME.
    std::vector<const mnuitem *> items;
    for (auto *m = static_cast<mnuitem *>(first_lst()); m; m = static_cast<mnuitem *>(next_lst())) items.push_back(m);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->submenu != 'Y') continue;
        const char *to = items[i]->name.c_str();
        src_line(6, 0, "case %d :", static_cast<int>(i));
        if (!pd) {
            src_line(9, 1, "do_menu_%s()", to);
        } else if (sub) {
            // A nonzero step means the user moves on along the main menu, so this level closes its
            // window as well and hands the step up. Zero keeps this menu open.
            src_line(9, 0, "if ((retval = do_menu_%s()) != 0)", to);
            src_line(9, 0, "{");
            src_line(12, 1, "delete_w()");
            delete_mouse_level(node, 12);
            src_line(12, 1, "return(retval)");
            src_line(9, 0, "}");
        } else {
            // The returned step moves the selection and also sets automode. From item 2, a return
            // of -1 gives selnum 1, automode -1 and callsel 0; a return of 0 leaves selnum at 2,
            // with automode 0 and callsel 1.
            src_line(9, 1, "selnum += automode = do_menu_%s()", to);
            src_line(9, 1, "callsel = !automode");
        }
        src_line(9, 1, "break");
    }
    bool commands = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An item marked as both is treated as a submenu; a second label with the same number
        // would not compile.
        if (items[i]->command != 'Y' || items[i]->submenu == 'Y') continue;
        src_line(6, 0, "case %d :", static_cast<int>(i));
        commands = true;
    }
    // The command items' labels are stacked over one shared body, which picks the program by
    // selnum. Without any such label the body must not be written, as it would follow the break of
    // the case before it.
    if (commands) {
        const int in = pd_main ? 12 : 9;
        if (pd_main) src_line(6, 0, "if (!automode)");
        if (gen.access)
            src_line(in, 1, "do_cmd(program_%s[selnum], userid, password, NULL)", name);
        else
            src_line(in, 1, "do_cmd(program_%s[selnum], NULL)", name);
        if (pd_main) src_line(in, 1, "callsel = TRUE");
        src_line(in, 1, "break");
    }
    // Takes the items that are neither submenu nor command. It is the last label, so it needs no
    // break.
    src_line(6, 0, "default :");
    if (pd_main) {
        // The braces hold both the mouse call and execute_prog, so nothing is started while
        // automode is nonzero.
        src_line(9, 0, "if (!automode)");
        src_line(9, 0, "{");
    }
    const int in = pd_main ? 12 : 9;
    delete_mouse_level(node, in);
    src_line(in, 1, "execute_prog(program_%s[selnum])", name);
    if (pd_main) {
        src_line(9, 0, "}");
        src_line(9, 1, "callsel = TRUE");
    }
    src_line(6, 0, "}");
    if (pd_main) {
        // Wraps the selection after a step. With 5 entries, -1 becomes 4 and 5 becomes 0. The
        // doubled percent sign below comes out as one.
        src_line(6, 0, "if (selnum < 0)");
        src_line(9, 1, "selnum = MAX_ENTRY_%s - 1", name);
        src_line(6, 0, "else");
        src_line(9, 1, "selnum %%= MAX_ENTRY_%s", name);
    }
    src_line(3, 0, "}");
    src_note("Should never reach here");
    src_line(3, 1, "return (0)");
    src_line(0, 0, "}");
}

}
