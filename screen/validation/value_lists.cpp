// Pick list, Space select and Popup selection: where an entered field's
// value is chosen from.
#include "designer/definition/def_file.h"
#include "designer/definition/def_state.h"
#include "designer/definition/file_commands.h"
#include "designer/dialogs/framed_window.h"
#include "designer/processes/combo_rules.h"
#include "model/records/pargs.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "runtime/fields/field_view.h"
#include "screen/validation/validation.h"
#include "field.h"
#include "wexlo.h"

#include <array>
#include <string>

namespace screen {

namespace {

// The values text of a pick list or a space-select list; the bit follows
// the text, also after Esc.
void edit_values(elemrec &e, std::uint32_t bit, const char *question)
{
    // Nothing is read or stored unless the rules and the operator agree; No or Delete has already
    // cleared the bit by then.
    if (!process_wanted(e, bit, question)) return;
    static char picture[] = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
    pargs p = get_pargs(e);
    std::array<char, 96> buf{};
    set_text(buf, text(p.values));
    constexpr int cols = 32;
    FIELD f = {2, 2, 0, buf.data(), picture, 114, 80, 0, REVVID, REVVID, 0, nullptr, text_input, nullptr, nullptr};
    {
        const framed_window w(12, 24, 3, cols);
        border_title(cols, " Values ( comma separated )");
        keys_w(K_F1, help_prompt, K_CR, select_prompt, K_ESC, exit_prompt, 0);
        // The 80 characters scroll through the cells between the frame's sides.
        const fields::view_limit inside(cols - 2);
        input_wx(&f, 0);
    }
    set_text(p.values, text(buf));
    put_pargs(e, p);
    // Emptying the text is thus another way to drop the process: the bit never stays set without
    // values.
    if (text(p.values).empty()) e.pflags &= ~bit;
    else e.pflags |= bit;
}

}

// Both lists live in the same values text, so what one dialog stores is what the other one shows.
void set_pick(elemrec &e) { edit_values(e, PF_PICK, " Pick List "); }
void set_space(elemrec &e) { edit_values(e, PF_SPACE, " Space Select List "); }

// Asks for a screen until one can be opened, then checks its table. Leaving the file list returns
// with the element unchanged, because p is a local copy until put_pargs.
void set_popup(elemrec &e)
{
    if (!process_wanted(e, PF_POPUP, " Popup Screen ? ")) return;
    const std::string dir = designer::def_dir();
    defhdr other{};
    pargs p = get_pargs(e);
    for (;;) {
        std::array<char, 16> chosen{};
        if (pick_file(5, 10, 12, dir.c_str(), designer::def_pattern().c_str(), chosen.data(), 99) != 0) return;
        set_text(p.popup, text(chosen));
        const std::string name(text(p.popup));
        if (name == designer::def_name()) {
            errmsg("Cannot Popup to the Same Screen");
            continue;
        }
        int handle = -1;
        // The definition is opened just to read its header into other, whose table is compared
        // below; the handle is closed before the loop ends.
        if (designer::open_def_file(name.c_str(), &handle) && handle >= 0) {
            designer::read_def_hdr(handle, other);
            designer::close_def_file(handle);
            break;
        }
        // An empty name brings the file list back without a message.
        if (!name.empty()) errmsg("Screen does not Exist");
    }
    put_pargs(e, p);
    // The popup must be built on the element's x-ref table: with "CUST" there, a screen on "ITEM"
    // is refused, and a bit set earlier is cleared too.
    if (text(other.table) != text(e.xref_table)) {
        errmsg("Popup Screen Must use Xref table");
        e.pflags &= ~PF_POPUP;
        return;
    }
    e.pflags |= PF_POPUP;
}

}
