// The dialogs that edit an element's texts: its prompt, its display mask, and
// a menu item's key abbreviation and function key.
#include "designer/dialogs/field_dialog.h"
#include "designer/dialogs/framed_window.h"
#include "designer/dictionary/type_table.h"
#include "designer/processes/element_dialogs.h"
#include "model/definition/loaded_def.h"
#include "model/kind/designer_kind.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "runtime/fields/field_view.h"
#include "wexlo.h"

#include <array>
#include <cstring>
#include <string>

namespace designer {

namespace {

// Edits a text field of the record through a buffer that the field engine may
// fill to its length; the record keeps what fits.
template <std::size_t N>
void edit_text(std::array<char, N> &field, const field_window &w, FIELD f)
{
    // The longest field edited here is an 80-character mask, so 96 zeroed bytes hold it with its
    // terminator.
    std::array<char, 96> value{};
    set_text(value, text(field));
    f.fbuff = value.data();
    // Esc returns before the record is written, so the old text stays.
    if (field_dialog(w, f) == K_ESC) return;
    set_text(field, value.data());
}

// The match is exact and in this case only: "Help" counts, "HELP" does not.
bool no_prompt_item(const elemrec &e)
{
    const std::string_view n = text(e.name);
    return n == "Help" || n == "Popup";
}

}

void set_prompt(elemrec &e)
{
    // Both refusals concern the menu items list; an element of another list goes straight to the
    // edit.
    if (cur_lst == lst_no::menu_items) {
        if (def_hdr.screen_type == 1) {
            errmsg("No Menu Prompts for this Program");
            return;
        }
        if (no_prompt_item(e)) {
            errmsg("No prompt available for this field");
            return;
        }
    }
    static char picture[] = "IIIIIIIIIIIIIIIIIIIIIIIIIIIIII";
    const FIELD f = {2, 2, 0, nullptr, picture, 104, 30, 0, REVVID, NORMAL, 0, nullptr, text_input, nullptr, nullptr};
    edit_text(e.prompt, {12, kind().dialog_col.description, 3, 32, " Description "}, f);
}

// A mask of class 'A' may take 80 characters and one of another class 20, whatever the screen's
// width; the width decides only the window and the picture.
void set_mask(elemrec &e)
{
    if (e.segmented != 0) {
        errmsg("You Cannot Input a Segmented Key Directly");
        return;
    }
    static char narrow[] = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
    static char wide[] = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
    const bool big = w_ncols > 80;
    const short length = type_class(e.type) == 'A' ? 80 : 20;
    const FIELD f = {2, 2, 0, nullptr, big ? wide : narrow, 105, length, 0, REVVID, NORMAL, 0, nullptr, text_input,
                     nullptr, nullptr};
    // The wide window is centred: at 132 columns it starts at 132 / 2 - 39 = 27 and ends at 108.
    // Two columns go to the sides, which leaves 80 of 82 or 40 of 42 for the text.
    const field_window w = big ? field_window{12, w_ncols / 2 - 39, 3, 82, " Display Mask "}
                               : field_window{12, 19, 3, 42, " Display Mask "};
    // An 80-character mask scrolls between the sides of the narrow window.
    const fields::view_limit inside(w.cols - 2);
    edit_text(e.mask, w, f);
}

// The abbreviation is kept in e.function, the field in which set_userfn keeps a function name, so
// writing one replaces the other.
void set_abbrev(elemrec &e)
{
    static char picture[] = "xxxxx";
    const FIELD f = {2, 10, 0, nullptr, picture, 134, 5, 0, REVVID, NORMAL, 0, nullptr, text_input, nullptr, nullptr};
    std::array<char, 96> value{};
    // The field takes five characters, so a longer text left in e.function is cut before the edit.
    set_text(value, text(e.function).substr(0, 5));
    FIELD g = f;
    g.fbuff = value.data();
    if (field_dialog({12, kind().dialog_col.key_abbrev, 3, 24, " Key Abbreviation "}, g, false) == K_ESC) return;
    set_text(e.function, value.data());
}

// Shows the name of the current key and stores each key pressed in key_code at once. Enter is the
// only way out, so Esc does not cancel but is stored like another key.
void set_fkey(elemrec &e)
{
    const framed_window win(12, kind().dialog_col.function_key, 3, 18);
    border_title(18, " Function Key ");
    auto shown_name = [&e] {
        const char *name = key_name(e.key_code);
        // A code without a name yields this marker, which the loop below compares with, so both
        // places must use the same text.
        return std::string(name != nullptr ? name : "?KEY?");
    };
    for (;;) {
        ndispb_w(2, 2, NORMAL, 16, shown_name().c_str());
        cursor(OFF);
        const int key = inchar();
        // Enter is never stored; it ends the dialog once the current code has a name, and
        // otherwise the wait goes on.
        if (key == K_CR) {
            if (shown_name() != "?KEY?") return;
            continue;
        }
        e.key_code = static_cast<std::int16_t>(key);
    }
}

}
