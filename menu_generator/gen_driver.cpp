/*
 * Takes a run from start-up to its exit and fixes the order in which the program text is written.
 * pass_tree comes first, because it fills the list slots and the menu tree that the later passes
 * walk; those passes open every menu file again but reuse the slots. The current menu's name and
 * style travel in gen and its box in bounds, so each step must set these for its own menu before
 * text is written from them.
 */
#include "menu_generator/gen_driver.h"
#include "menu_generator/emit.h"
#include "menu_generator/echo_window.h"
#include "menu_generator/gen_exits.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/header_block.h"
#include "menu_generator/menu_bounds.h"
#include "menu_generator/menu_file.h"
#include "menu_generator/menu_slots.h"
#include "menu_generator/menu_tree.h"
#include "menu_generator/mnuitem.h"
#include "menu_generator/mxt_loader.h"
#include "menu_generator/name_clashes.h"
#include "menu_generator/output_file.h"
#include "menu_generator/page_source.h"
#include "model/canvas/planes.h"
#include "menu_generator/src_writer.h"
#include "menu_generator/status_window.h"
#include "wexlo.h"

#include <string>

namespace menugen {

namespace {

// gen.menu_name must be set first, since open_menu builds the file name from it. The result can be
// dropped: open_menu returns -1 only while the output is not yet open, and generate_tree has
// opened it by then.
void reopen(const mnunode &node)
{
    gen.menu_name = node.name;
    open_menu(node.number);
}

// The tree is both result and work queue: add_submenus appends at the back while i moves forward,
// so a main menu with sub-menus A and B, where A leads to C, is visited as main, A, B, C. The main
// menu must already be open on entry.
void pass_tree()
{
    setup_slot(0);
    build_lst(next_prompt);
    // Sorting before add_submenus gives the main menu's sub-menus their numbers in sorted order.
    // The lists built further down are not sorted.
    sort_lst(cmp_order);
    auto &tree = menu_tree();
    for (std::size_t i = 0;; ++i) {
        if (gen.style != 'N') gen.mouse = true;
        const int main_screens = gen.largest_screen;
        add_submenus();
        // Taken only after add_submenus, because on the first round the tree is empty until that
        // call makes the main node.
        mnunode &node = tree[i];
        node.text_name = cur_header().text_name;
        node.style = gen.style;
        node.screens = i == 0 ? std::max(1, main_screens) : 1;
        close_menu();
        if (i + 1 >= tree.size()) break;
        const mnunode &next = tree[i + 1];
        // Keeps menu numbers off the date/time slot. A main menu of 3 screens gives its first
        // sub-menu number 3, so 15 sub-menus fit, 3 to 17.
        if (next.number > max_menu_number)
            gen_fail("There are too many sub-menus defined for this program !\nPlease re-design the menu.");
        reopen(next);
        setup_slot(next.number);
        build_lst(next_prompt);
    }
}

void pass_declarations()
{
    for (mnunode &node : menu_tree()) {
        reopen(node);
        load_mxt();
        if (node.number == 0) {
            // A copy, because cur_header returns a reference to storage that the next open_menu
            // overwrites.
            const mnu_header h = cur_header();
            emit_header(node.name, "", 4, h.designed_by);
            emit_includes();
            emit_globals(h);
            src_nl();
            if (gen.access) emit_access_decls();
        }
        select_slot(node.number);
        // Depends on the three steps before it: the style from reopen, the pages from load_mxt and
        // the prompts of the slot just selected.
        menu_bounds(node.number, true);
        emit_menu_defs(node);
        // bounds holds one box at a time and the next menu overwrites it, so the node keeps its
        // own copy.
        node.first_col = bounds.first_col, node.first_row = bounds.first_row;
        node.width = bounds.width, node.height = bounds.height;
        close_menu();
        close_work();
    }
}

// Relies on pass_tree being finished: gen.mouse is known only after the style of every menu has
// been seen.
void pass_shared()
{
    emit_prototypes();
    emit_main();
    if (init_tty_needed()) emit_init_tty();
    emit_init_screen();
    emit_execute_prog();
    if (gen.mouse) emit_do_mouse();
    if (screen_mouse_needed()) emit_screen_mouse();
    emit_do_screen();
}

void pass_menus()
{
    std::string written;   // styles whose selection function is written
    for (mnunode &node : menu_tree()) {
        reopen(node);
        // The main menu is the first node, so these once-only functions precede all the menu
        // functions.
        if (node.number == 0) {
            if (gen.access) emit_get_access();
            emit_match_ch();
            emit_disp_prompt();
        }
        load_mxt();
        select_slot(node.number);
        // Worked out again, since bounds still describes the last menu handled.
        menu_bounds(node.number, true);
        // Menus of one style share a selection function: styles A, S, A write one at the first
        // node and one at the second.
        if (written.find(node.style) == std::string::npos) {
            emit_selection(node);
            written += node.style;
        }
        emit_do_menu(node);
        emit_dsp_text(node);
        close_menu();
        close_work();
    }
}

// Every slot in use, not only the tree's: a failure can stop the run with the
// date/time fields' slot, or a menu's that never joined the tree, still filled.
void release_all()
{
    for (int n = 0; n < LST_COUNT; ++n) release_slot(n);
    // release_slot selects the slot it frees, so the current number could otherwise still point at
    // an emptied slot.
    cur_lst = -1;
}

}

void take_options()
{
    gen.dialect = env_opts[0];
    gen.help = env_opts[4] != 0;
    gen.crlf = env_opts[6] != 0;
    // A mode outside 0 to 2 falls back to 0, so -1 and 3 both give 0.
    gen.display_mode = env_opts[7] >= 0 && env_opts[7] <= 2 ? env_opts[7] : 0;
    gen.compress = env_compress != 0;
}

// Puts gen back to its defaults except for the environment options and the work file name.
// del_work_file deletes nothing unless it is given the name held in gen, so losing that name would
// leave the file behind.
void reset_generator()
{
    release_all();
    menu_tree().clear();
    const gen_state fresh;
    const std::string work = gen.work_name;
    const int dialect = gen.dialect, mode = gen.display_mode;
    const bool help = gen.help, crlf = gen.crlf, compress = gen.compress;
    gen = fresh;
    gen.work_name = work;
    gen.dialect = dialect, gen.display_mode = mode, gen.help = help, gen.crlf = crlf, gen.compress = compress;
    reset_writer();
}

bool generate_tree()
{
    gen.menu_name = gen.main_name;
    // This call also opens the output, so it must come before anything is emitted.
    if (open_menu(0) < 0) gen_fail("Could not open source file %s.c: check permissions", gen.main_name.c_str());
    // Read now, while the header is still the main menu's; each sub-menu opened later replaces it.
    gen.access = !cur_header().project.empty();
    if (gen.prompt_count == 0) {
        emit_empty_program();
        close_menu();
        return false;
    }
    pass_tree();
    // Needs the complete tree, and stops the run before the first declaration is written.
    check_names();
    pass_declarations();
    pass_shared();
    pass_menus();
    gen.menu_name = gen.main_name;
    release_all();
    return true;
}

void run_generator(int argc, char **argv)
{
    init_w(screen_rows, screen_cols);
    read_env();
    take_options();

    disp_w(1, 1, REVVID, "%*s", screen_cols, "");
    disp_w(1, screen_cols - 10, REVVID, "%s %s", "TAVIK", " 2.2");
    xdisp_w(1, 50, REVVID, "menus");
    mouse_init();
    mouse_add_object(1, 1, screen_rows, screen_cols, K_CR, 0, nullptr);

    // back_to_designer never returns, so the code after each of these failure blocks can rely on
    // the check having passed.
    if (argc < 2) {
        errmsg("No Program to Generate");
        back_to_designer();
    }
    gen.main_name = argv[1];
    disp_w(1, 2, REVVID, "Generating : %s", gen.main_name.c_str());
    if (!make_work_file()) {
        errmsg("Could not create the work file in %s", dir_path(nullptr, 3));
        back_to_designer();
    }
    if (gen.display_mode == 1) open_echo_w();
    status_win(0);
    set_ticking(false);
    if (!size_canvas()) {
        errmsg("Not Enough Memory");
        back_to_designer();
    }

    const bool full = generate_tree();
    free_canvas();
    del_work_file(gen.work_name);
    // Fetched ahead of commit_output because the failure message below needs it.
    const std::string target = output_target();
    if (!commit_output()) {
        errmsg("Could not write the source file %s: the disk may be full", target.c_str());
        back_to_designer();
    }
    if (!full) back_to_designer();   // the one-message program stays
    status_win(2);
    gen_success();
}

}
