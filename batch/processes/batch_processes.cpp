/*
 * Runs the dialogs that change a batch element's processes. Copy and user function wrap the
 * designer's dialogs, while set and increment ask for a value here and store it in the element
 * record. Those four end in keep_order, so the order number follows the process flags. The
 * remaining functions handle the display switch, the kind of x-ref link and the line items of a
 * link.
 */
#include "batch/processes/batch_processes.h"
#include "batch/order/run_order.h"
#include "batch/records/elem_values.h"
#include "designer/dialogs/field_dialog.h"
#include "designer/dialogs/framed_window.h"
#include "designer/dictionary/type_table.h"
#include "designer/processes/combo_rules.h"
#include "designer/processes/element_dialogs.h"
#include "designer/processes/link_bits.h"
#include "designer/processes/screen_dialogs.h"
#include "designer/xref/line_items.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "wexlo.h"

#include <array>
#include <string>

namespace batch {

namespace {

// The value field of field Set and field Increment: its place, type and
// picture by the element's type class.
struct value_field {
    short col;
    short type;
    const char *picture;
};

// Equal to the width of the default_value slot, so put never cuts an entry made here.
constexpr int value_len = 30;
// Year, month, day, hour, minute and second without the picture's separators: 4 + 5 × 2 digits.
constexpr int date_digits = 14;
constexpr short date_time = 4;

value_field field_for(char type_class)
{
    static constexpr value_field alpha{2, 0, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};
    static constexpr value_field date{6, date_time, "YYYY/MM/DD HH:NN:SS"};
    static constexpr value_field numeric{2, F_NUMERIC, "88888888888888.888888888888888"};
    if (type_class == 'D') return date;
    if (type_class == 'N') return numeric;
    return alpha;
}

// The value dialog over the stored value; true when it was not left with Esc,
// and then the entry is stored.
bool edit_value(elemrec &e, char type_class, const char *title, int help)
{
    const value_field vf = field_for(type_class);
    std::string value = get(e, default_value);
    // A date that was never entered starts as fourteen zeros rather than blank.
    if (type_class == 'D' && value.empty()) value.assign(date_digits, '0');
    std::array<char, 96> buf{};
    // At most 30 characters go into 96 zeroed bytes, so the text is always terminated.
    value.copy(buf.data(), value_len);
    // The field gets a writable copy, because the pictures in the table are constant strings.
    std::array<char, 40> picture{};
    std::string(vf.picture).copy(picture.data(), picture.size() - 1);
    FIELD f = {2, vf.col, 0, buf.data(), picture.data(), static_cast<short>(help), value_len, vf.type, REVVID, REVVID,
               0, nullptr, text_input, nullptr, nullptr};
    const int key = designer::field_dialog({12, 34, 3, 32, title}, f);
    if (key == K_ESC) return false;
    std::string entry(buf.data());
    // A partly filled date is completed with zeros: "20240131" is stored as "20240131000000".
    if (type_class == 'D' && entry.size() < date_digits) entry.append(date_digits - entry.size(), '0');
    put(e, default_value, entry);
    return true;
}

// Looks through e's own list alone, so another list may hold an increment of its own. e is left
// out, which lets its holder open the dialog again.
bool increment_elsewhere(const elemrec &e)
{
    if (e.list_no < 0 || e.list_no >= lst_no::count) return false;
    for (const lst_node *p = lst_tab[e.list_no].head; p != nullptr; p = p->next) {
        const auto *x = static_cast<const elemrec *>(p->data);
        if (x != nullptr && x != &e && (x->pflags & PF_INCREMENT) != 0) return true;
    }
    return false;
}

}

void set_copy(elemrec &e)
{
    designer::set_copy(e);
    // Called whatever the dialog did; when neither flags nor selection changed the need for a
    // number, it does nothing.
    keep_order(e);
}

void set_userfn(elemrec &e)
{
    designer::set_userfn(e);
    keep_order(e);
}

void set_default(elemrec &e)
{
    if (!designer::combo_ok(e, PF_SET)) return;
    const int answer = designer::change_or_delete((e.pflags & PF_SET) != 0, " Set Default ");
    if (answer == designer::answer_leave) return;
    if (answer == designer::answer_delete) {
        // Only the flag goes; the stored value stays in the record and is offered again by the
        // next dialog.
        e.pflags &= ~PF_SET;
    } else if (edit_value(e, designer::type_class(e.type), " Set Default ", 109)) {
        // Reached only after an entry was stored. Esc leaves both flag and value as they were.
        e.pflags |= PF_SET;
    }
    keep_order(e);
}

void set_increment(elemrec &e)
{
    if (!designer::combo_ok(e, PF_INCREMENT)) return;
    if (increment_elsewhere(e)) {
        errmsg("Auto Increment Field already set");
        return;
    }
    const int answer = designer::change_or_delete((e.pflags & PF_INCREMENT) != 0, " Auto Increment ");
    if (answer == designer::answer_leave) return;
    if (answer == designer::answer_delete) {
        e.pflags &= ~PF_INCREMENT;
    } else if (designer::type_class(e.type) != 'N' || e.key_type == 'N') {
        errmsg("This is Not Numeric Key Field");
        // Clears the flag as well as refusing, so an element that had an increment but no longer
        // qualifies loses it.
        e.pflags &= ~PF_INCREMENT;
    } else if (e.type == 'B') {
        // Type 'B' belongs to the numeric class, so it passes the test above and needs this one of
        // its own.
        errmsg("Auto Increment is NOT Allowed\non Numeric Literal Fields");
        e.pflags &= ~PF_INCREMENT;
    } else if (edit_value(e, 'N', " Auto Start Value ", 108)) {
        // The start value goes into the same default_value slot that field Set uses.
        e.pflags |= PF_INCREMENT;
    }
    keep_order(e);
}

void set_cond(elemrec &e) { designer::set_cond(e, "Process Field"); }

void toggle_display(elemrec &e)
{
    if (def_hdr.full_screen == 0) {
        errmsg("This Program runs in the Background");
        return;
    }
    // Any non-zero area counts as shown and goes to 0; from 0 it becomes 1.
    e.place.area = e.place.area == 0 ? 1 : 0;
}

void set_link_type(elemrec &e)
{
    std::uint32_t bits = designer::held_link_bits(e);
    if (bits == 0) {
        static char input[] = "Input            ";
        static char update[] = "Update           ";
        static char append[] = "Append           ";
        static char output[] = "Output           ";
        const choice_item items[] = {
            {2, 2, input}, {3, 2, update}, {4, 2, append}, {5, 2, output}, {NORMAL, REVVID, nullptr}};
        // Must stay in the order of the menu items, since the pick is used as an index: 1 is
        // Update and gives PF_XREF_UPDATE.
        static constexpr std::uint32_t kinds[] = {PF_XREF_INPUT, PF_XREF_UPDATE, PF_XREF_APPEND, PF_XREF_OUTPUT};
        int pick = -1;
        {
            const framed_window w(12, 60, 6, 20);
            border_title(20, "Link Types ");
            keys_w(K_F1, help_prompt, 0);
            cursor(OFF);
            pick = choice_bar(items, 0, 29);
        }
        // Covers a menu left without a choice; the element is not changed.
        if (pick < 0 || pick > 3) return;
        bits = kinds[pick];
    } else {
        // Only one link at a time: the one held.
        for (std::uint32_t b : {PF_XREF_INPUT, PF_XREF_UPDATE, PF_XREF_APPEND, PF_XREF_OUTPUT})
            if (bits & b) {
                bits = b;
                break;
            }
    }
    designer::set_xref_link(e, bits);
}

void set_line_items(elemrec &e, int parent, std::uint32_t bits)
{
    // Only an input link shows more than the one record it reads.
    if ((bits & PF_XREF_INPUT) == 0) designer::store_line_items(e, 1);
    else designer::ask_line_items(e, parent);
}

void toggled(elemrec &e)
{
    // Set on de-selection too, which does no harm to the count of shown elements because that also
    // asks for the Used bit.
    if (e.list_no == lst_no::extras) e.place.area = 1;
    keep_order(e);
}

}
