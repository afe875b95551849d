// Range check, Set Default and Auto Increment: the values an entered field is
// checked against or starts from.
#include "designer/dialogs/field_dialog.h"
#include "designer/dialogs/framed_window.h"
#include "designer/dictionary/type_table.h"
#include "designer/processes/combo_rules.h"
#include "model/records/lst_no.h"
#include "model/records/pargs.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "screen/validation/validation.h"
#include "screen/validation/value_fields.h"
#include "wexlo.h"

#include <string>

namespace screen {

namespace {

// A range value is a 30-byte field that keeps its terminator: 29 characters,
// so that the end of Low never runs into High nor High into the box rows.
constexpr int range_width = 29;
constexpr int default_width = 30;

void select_keys() { keys_w(K_F1, help_prompt, K_CR, select_prompt, K_ESC, exit_prompt, 0); }

// One value in a window of 3 rows by 32 columns at row 12, column 24; the
// key that ended it.
int one_value(const char *title, value_field &v)
{
    const framed_window w(12, 24, 3, 32);
    border_title(32, title);
    select_keys();
    return v.run();
}

}

// Edits both limits in one window. The texts are stored whatever key ended it, but the bit is set
// only when that key was not Esc; Esc does not clear a bit set earlier.
void set_range(elemrec &e)
{
    if (!process_wanted(e, PF_RANGE, " Range Check ? ")) return;
    const char cls = designer::type_class(e.type);
    pargs p = get_pargs(e);
    value_field low(2, 8, cls, range_width, 107), high(3, 8, cls, range_width, 107);
    // A new date range starts with the current time in both fields, and a range already set shows
    // its stored limits. A new range of another class starts empty, even if the element still
    // holds old texts.
    if ((e.pflags & PF_RANGE) == 0 && cls == 'D') {
        low.set(now_digits());
        high.set(now_digits());
    } else if (e.pflags & PF_RANGE) {
        low.set(std::string(text(p.range_low)));
        high.set(std::string(text(p.range_high)));
    }
    // Declared outside the window's block because the bit is decided after the window has gone.
    int key = K_ESC;
    {
        const framed_window w(12, 22, 4, 38);
        border_title(38, " Range Check ");
        keys_w(K_F1, help_prompt, K_ESC, exit_prompt, 0);
        disp_w(2, 2, NORMAL, "Low : ");
        disp_w(3, 2, NORMAL, "High: ");
        disp_field(&low.f, REVVID);
        disp_field(&high.f, REVVID);
        value_field *at = &low;
        // Enter on Low moves on to High and Enter on High finishes. Up, Down and Tab switch
        // between the two fields, and Esc leaves from either.
        for (;;) {
            key = at->run(K_UP, K_DOWN, K_TAB);
            if (key == K_ESC) break;
            if (key == K_CR && at == &high) break;
            at = at == &low ? &high : &low;
        }
    }
    set_text(p.range_low, low.value());
    set_text(p.range_high, high.value());
    put_pargs(e, p);
    if (key != K_ESC) e.pflags |= PF_RANGE;
}

// The text goes into default_value, the same field in which set_autoinc keeps its start value.
void set_default(elemrec &e)
{
    if (!process_wanted(e, PF_SET, " Set Default ")) return;
    const char cls = designer::type_class(e.type);
    pargs p = get_pargs(e);
    value_field v(2, 2, cls, default_width, 109);
    v.set(std::string(text(p.default_value)));
    // A date without a stored default starts from 14 zeros, not from the current time as in
    // set_range.
    if (cls == 'D' && text(p.default_value).empty()) v.set("00000000000000");
    const int key = one_value(" Set Default ", v);
    set_text(p.default_value, v.value());
    put_pargs(e, p);
    if (key != K_ESC) e.pflags |= PF_SET;
}

namespace {

// Only one element of a list counts up.
bool one_autoinc(const elemrec &e)
{
    // An element whose list number lies outside lst_tab has no neighbours to search and passes.
    const int list = e.list_no;
    if (list < 0 || list >= lst_no::count) return true;
    for (const lst_node *n = lst_tab[list].head; n != nullptr; n = n->next) {
        const auto *other = static_cast<const elemrec *>(n->data);
        // The element itself is skipped, so that its own increment can still be changed or
        // deleted.
        if (other != nullptr && other != &e && (other->pflags & PF_INCREMENT)) {
            errmsg("Auto Increment Field already set");
            return false;
        }
    }
    return true;
}

}

void set_autoinc(elemrec &e)
{
    // The search of the list comes first: when another element already counts up, the operator
    // sees the message and is never asked the question.
    if (!one_autoinc(e) || !process_wanted(e, PF_INCREMENT, " Auto Increment ")) return;
    // These two refusals come after the question and also clear a bit set earlier, so an element
    // that no longer qualifies loses its increment.
    if (designer::type_class(e.type) != 'N' || e.key_type == 'N') {
        errmsg("This is Not Numeric Key Field");
        e.pflags &= ~PF_INCREMENT;
        return;
    }
    if (e.type == 'B') {
        errmsg("Auto Increment is NOT Allowed\non Numeric Literal Fields");
        e.pflags &= ~PF_INCREMENT;
        return;
    }
    pargs p = get_pargs(e);
    value_field v(2, 2, 'N', default_width, 108);
    v.set(std::string(text(p.default_value)));
    const int key = one_value(" Auto Start Value ", v);
    // Unlike in set_range and set_default, Esc returns before anything is stored.
    if (key == K_ESC) return;
    set_text(p.default_value, v.value());
    put_pargs(e, p);
    e.pflags |= PF_INCREMENT;
}

}
