// The pull-down tables and the commands that run them.
#include "painter/keybar/pulldowns.h"
#include "painter/areas/full_screen.h"
#include "painter/design/auto_order.h"
#include "painter/design/order_mode.h"
#include "painter/keybar/misc_labels.h"
#include "painter/keybar/paint_kind.h"
#include "painter/painter_hooks.h"
#include "model/canvas/canvas.h"
#include "painter/text/cursor_moves.h"
#include "painter/text/ins_del.h"
#include "painter/text/text_state.h"
#include "painter/text/toggles.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"

namespace {

// Builds the painter's pull-downs as tables of menu items and runs them through the menu engine.
// An item either opens a sub-menu or calls a function without arguments, so small templates wrap
// cursor moves, toggles, hooks and block operation codes into that form and select the painter's
// window first. The tables stay writable because place_pulldown rewrites their columns for the
// designer in use. run_pull chooses the window that is current while a menu runs and goes back to
// the painter's window afterwards. Labels lose their const only to fit menu_item, so nothing may
// write into a literal.
constexpr char *label(const char *text) { return const_cast<char *>(text); }

// The painter's window is current for every action, wherever the menu left it.
template <void (*F)()>
void in_view()
{
    sel_view_w();
    F();
}

// The hook is named by a pointer to member and read from paint_calls at each call, not when the
// table is built. A mode may therefore fill in its hook after these tables exist and the item
// starts working without further change.
template <void (*painter_hooks::*H)()>
void hooked()
{
    sel_view_w();
    if (paint_calls.*H != nullptr) (paint_calls.*H)();
}

// The operation code is a template argument because a menu action takes none: every code used in a
// table becomes a function of its own, which hands the number on to the block_mode hook unchanged.
template <int Op>
void block_op()
{
    sel_view_w();
    if (paint_calls.block_mode == nullptr) return;
    // A block that moves must not wrap round the layout's edges.
    constexpr bool moves = Op == 0 || Op == 1 || Op == 15 || Op == 16;
    // Saved and put back round the call, so the user's Wrap setting survives the operation. Op 1
    // (Copy) with wrap at 1 runs with 0 and ends with 1 again; op 4 (Delete) runs with 1
    // throughout. The restore also overrides any change the hook makes to wrap.
    const std::int16_t wrap = cnv.wrap;
    if (moves) cnv.wrap = 0;
    paint_calls.block_mode(Op);
    cnv.wrap = wrap;
}

// The Delete pull-down's commands set the undo point first and repaint in a
// duplicate of the window, so that the change shows in one step.
void erase_line()
{
    // Has to come before erase_eol, or the undo point would already hold the shortened line.
    save_undo();
    if (sel_view_w()) dup_w();
    erase_eol();
    show_fields();
}

void erase_all()
{
    sel_view_w();
    erase_screen();
}

// Closes each table. place_pulldown stops at its null label, so a table without this entry would
// be walked past its end; new items go above it.
constexpr menu_item end_of_menu{NORMAL, REVVID, nullptr, nullptr, nullptr, 0};

// Runs a pull-down. The others open with the bar window current; the cuRsor
// pull-down and the block operations keep the painter's window, whose cursor
// their actions move.
void run_pull(menu_item *menu, bool keep_view)
{
    if (!keep_view) sel_bar_w(menu_bar_w != 0);
    pull_menu(menu, 0, 1, 1, 0);
    // An action or sub-menu may leave another window current; callers get the painter's window
    // back in either case.
    sel_view_w();
}

}

namespace pulldown {

// The fields are row, column, label, sub-menu, action and a number for the menu engine. An item
// has a sub-menu or an action, with the other left null. The columns are starting values that
// place_pulldown can overwrite.
menu_item box[] = {
    {3, 27, label("draw box ( Elastic mode )"), nullptr, hooked<&painter_hooks::elastic_box>, 150},
    {4, 27, label("draw box ( Drag mode )   "), nullptr, hooked<&painter_hooks::drag_mode>, 150},
    {5, 27, label("Select boxset            "), nullptr, hooked<&painter_hooks::box_types>, 150},
    end_of_menu,
};

// Shade is block operation 9, the same one the two block menus offer, so a change to that
// operation shows in all three places.
menu_item color[] = {
    {3, 33, label("select Attribute             "), nullptr, hooked<&painter_hooks::pick_attr>, 146},
    {4, 33, label("toggle to Previous attribute "), nullptr, hooked<&painter_hooks::swap_attr>, 146},
    {5, 33, label("change colors using Drag mode"), nullptr, hooked<&painter_hooks::paint_mode>, 146},
    {6, 33, label("set color of Entire screen   "), nullptr, hooked<&painter_hooks::color_page>, 146},
    {7, 33, label("Shade an area                "), nullptr, block_op<9>, 146},
    end_of_menu,
};

// The sub-menus open beside their item of the blocK pull-down.
menu_item move_sub[] = {
    {3, 54, label("move Text    "), nullptr, block_op<0>, 192},
    {4, 54, label("move Elements"), nullptr, block_op<15>, 192},
    {5, 54, label("move Both    "), nullptr, block_op<16>, 192},
    end_of_menu,
};

// Both block menus share this table and the other sub-menus, so their rows suit the longer menu.
// Here row 7 is level with cenTer in block, but one row below it in block_ops, where cenTer stands
// on row 6. Moving an item in either menu means checking these rows again.
menu_item center_sub[] = {
    {7, 54, label("center (Hor)"), nullptr, block_op<7>, 161},
    {8, 54, label("center (Ver)"), nullptr, block_op<8>, 161},
    end_of_menu,
};

// The three conversions are separate operation codes, 5, 6 and 11, and not one code with a
// parameter; the same holds for the alignments below, 12 to 14.
menu_item case_sub[] = {
    {8, 54, label("Upper case"), nullptr, block_op<5>, 163},
    {9, 54, label("Lower case"), nullptr, block_op<6>, 164},
    {10, 54, label("Caps first"), nullptr, block_op<11>, 173},
    end_of_menu,
};

menu_item align_sub[] = {
    {11, 54, label("align Both "), nullptr, block_op<12>, 187},
    {12, 54, label("align Left "), nullptr, block_op<13>, 187},
    {13, 54, label("align Right"), nullptr, block_op<14>, 187},
    end_of_menu,
};

// Last block and dumP go through hooks of their own, as they have no operation code; the remaining
// actions are codes for block_mode. Fill passes -1, so a block_mode implementation must accept a
// negative code.
menu_item block[] = {
    {3, 41, label("Move       "), move_sub, nullptr, 159},
    {4, 41, label("Copy       "), nullptr, block_op<1>, 159},
    {5, 41, label("Delete     "), nullptr, block_op<4>, 159},
    {6, 41, label("Last block "), nullptr, hooked<&painter_hooks::last_block>, 159},
    {7, 41, label("cenTer     "), center_sub, nullptr, 159},
    {8, 41, label("casE       "), case_sub, nullptr, 159},
    {9, 41, label("Shade      "), nullptr, block_op<9>, 159},
    {10, 41, label("dumP       "), nullptr, hooked<&painter_hooks::dump_block>, 159},
    {11, 41, label("Align      "), align_sub, nullptr, 159},
    {12, 41, label("Fill       "), nullptr, block_op<-1>, 159},
    end_of_menu,
};

// Leaves out Last block, since a block is already marked when this menu opens. The items after
// Delete therefore stand one row higher than in block: Shade is on row 8 here and on row 9 there.
menu_item block_ops[] = {
    {3, 41, label("Move       "), move_sub, nullptr, 191},
    {4, 41, label("Copy       "), nullptr, block_op<1>, 160},
    {5, 41, label("Delete     "), nullptr, block_op<4>, 162},
    {6, 41, label("cenTer     "), center_sub, nullptr, 161},
    {7, 41, label("casE       "), case_sub, nullptr, 173},
    {8, 41, label("Shade      "), nullptr, block_op<9>, 166},
    {9, 41, label("dumP       "), nullptr, hooked<&painter_hooks::dump_block>, 165},
    {10, 41, label("Align      "), align_sub, nullptr, 187},
    {11, 41, label("Fill       "), nullptr, block_op<-1>, 159},
    end_of_menu,
};

// Rows and columns are deleted and inserted through hooks, and do nothing while those are null.
// Erasing a line or the entire screen calls the text code directly and works without them.
menu_item del[] = {
    {3, 49, label("Delete row            "), nullptr, hooked<&painter_hooks::delete_row>, 147},
    {4, 49, label("Insert row            "), nullptr, hooked<&painter_hooks::insert_row>, 147},
    {5, 49, label("deleTe column         "), nullptr, hooked<&painter_hooks::delete_col>, 147},
    {6, 49, label("iNsert column         "), nullptr, hooked<&painter_hooks::insert_col>, 147},
    {7, 49, label("erase to end of Line  "), nullptr, erase_line, 147},
    {8, 49, label("erase to end of Screen"), nullptr, hooked<&painter_hooks::erase_eos>, 147},
    {9, 49, label("erase Entire screen    "), nullptr, erase_all, 147},
    end_of_menu,
};

// The first four Misc items, fixed on rows 3 to 6, so a designer's own items start at row 7 or
// below. The last entry has no trailing comma; each table adds it after the macro name.
#define MISC_COMMON                                                                                   \
    {3, 58, label("copy To register      "), nullptr, block_op<10>, 156},                              \
    {4, 58, label("copy From register    "), nullptr, hooked<&painter_hooks::paste_register>, 167},    \
    {5, 58, label("Extended character    "), nullptr, hooked<&painter_hooks::extended_char>, 157},     \
    {6, 58, label("Repeat ( drag mode )  "), nullptr, hooked<&painter_hooks::repeat_draw>, 176}

// The wrap, word processing and full screen items use label storage defined elsewhere that is
// already non-const, so they need no label() cast.
menu_item misc_report[] = {
    MISC_COMMON,
    {7, 58, label("toggle element Display"), nullptr, in_view<toggle_elem_display>, 158},
    {8, 58, label("toggle Mono/color     "), nullptr, in_view<toggle_mono>, 171},
    {9, 58, wrap_label, nullptr, in_view<toggle_wrap>, 185},
    {10, 58, wp_label, nullptr, in_view<toggle_wp>, 186},
    {11, 58, full_screen_label, nullptr, in_view<toggle_fullscreen>, 179},
    end_of_menu,
};

// The report's items without the full screen toggle. A toggle added for both designers has to be
// entered in both tables, as only MISC_COMMON is shared.
menu_item misc_screen[] = {
    MISC_COMMON,
    {7, 58, label("toggle element Display"), nullptr, in_view<toggle_elem_display>, 158},
    {8, 58, label("toggle Mono/color     "), nullptr, in_view<toggle_mono>, 171},
    {9, 58, wrap_label, nullptr, in_view<toggle_wrap>, 185},
    {10, 58, wp_label, nullptr, in_view<toggle_wp>, 186},
    end_of_menu,
};

// Row 7 stays empty: the batch designer has no element display toggle.
menu_item misc_batch[] = {
    MISC_COMMON,
    {8, 58, label("toggle Mono/color     "), nullptr, in_view<toggle_mono>, 171},
    {9, 58, wrap_label, nullptr, in_view<toggle_wrap>, 185},
    {10, 58, wp_label, nullptr, in_view<toggle_wp>, 186},
    end_of_menu,
};

#undef MISC_COMMON

// These actions move the cursor of the painter's window, which is why cursor_menu runs the table
// with keep_view set.
menu_item cursor[] = {
    {3, 65, label("Home         "), nullptr, in_view<cur_home>, 148},
    {4, 65, label("End          "), nullptr, in_view<cur_end>, 148},
    {5, 65, label("Start of line"), nullptr, in_view<cur_start_line>, 148},
    {6, 65, label("eNd of line  "), nullptr, in_view<cur_end_line>, 148},
    {7, 65, label("Top of screen"), nullptr, in_view<cur_top>, 148},
    {8, 65, label("Bottom       "), nullptr, in_view<cur_bottom>, 148},
    {9, 65, label("page Up      "), nullptr, in_view<cur_page_up>, 148},
    {10, 65, label("page Down    "), nullptr, in_view<cur_page_down>, 148},
    {11, 65, label("page Left    "), nullptr, in_view<cur_page_left>, 148},
    {12, 65, label("page Right   "), nullptr, in_view<cur_page_right>, 148},
    end_of_menu,
};

// The three actions act on the whole page or its saved text and need no hook, so they work
// whichever modes are linked in.
menu_item undo[] = {
    {3, 56, label("Undo last action   "), nullptr, in_view<undo_page>, 168},
    {4, 56, label("Save text to buffer"), nullptr, in_view<save_screen>, 168},
    {5, 56, label("Restore text from buffer"), nullptr, in_view<restore_screen>, 168},
    end_of_menu,
};

menu_item order[] = {
    {3, 41, label(" Auto (r,c) "), nullptr, in_view<auto_order_rc>, 40},
    {4, 41, label(" aUto (c,r) "), nullptr, in_view<auto_order_cr>, 40},
    {5, 41, label(" Manual     "), nullptr, in_view<order_mode>, 40},
    end_of_menu,
};

menu_item font[] = {
    {3, 25, label(" Prompt "), nullptr, hooked<&painter_hooks::font_prompt>, 194},
    {4, 25, label(" Field  "), nullptr, hooked<&painter_hooks::font_field>, 194},
    end_of_menu,
};

}

// Changes the table in place, so the new column holds for every later opening until the next call.
// Only this table's own items move: sub-menu tables are not followed, and rows stay as they are.
void place_pulldown(menu_item *menu, int col)
{
    for (menu_item *e = menu; e->label != nullptr; ++e) e->col = static_cast<short>(col);
}

void box_menu() { run_pull(pulldown::box, false); }
void color_menu() { run_pull(pulldown::color, false); }
void block_menu() { run_pull(pulldown::block, false); }
void blockmode_menu() { run_pull(pulldown::block_ops, true); }
void delete_menu() { run_pull(pulldown::del, false); }
// Looks the table up at each call, so the menu follows the latest use_paint_kind. The other
// commands run fixed tables.
void misc_menu() { run_pull(paint().misc, false); }
void cursor_menu() { run_pull(pulldown::cursor, true); }
void undo_menu() { run_pull(pulldown::undo, false); }

void order_menu() { run_pull(pulldown::order, false); }

void font_menu()
{
    // A global that outlives the call, so it is set just for this menu and cleared afterwards;
    // left set, it would still be there when the next pull-down runs.
    menu_title = label("Font");
    run_pull(pulldown::font, false);
    menu_title = nullptr;
}
