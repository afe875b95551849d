/*
 * Settles how many line items a link shows and keeps the number in two places: as text in the
 * element and as a word in the header slot of the current list. A designer's own hook is tried
 * first; without one, the parent list's count is taken over or the user is asked. The link's list
 * must be current beforehand, because the store goes to cur_lst.
 */
#include "designer/xref/line_items.h"
#include "designer/lists/def_lists.h"
#include "model/kind/designer_kind.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "field.h"
#include "wexlo.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace designer {

void store_line_items(elemrec &e, int n)
{
    // A link shows at least one record of its table, whatever a file says.
    if (n < 1) n = 1;
    // set_text cuts the number to what the stored field holds.
    char digits[12];
    std::snprintf(digits, sizeof digits, "%d", n);
    set_text(e.line_items, digits);
    def_hdr.line_items[static_cast<std::size_t>(cur_lst)] = static_cast<std::int16_t>(n);
}

void set_line_items(elemrec &e, int parent, std::uint32_t bits)
{
    // cur_lst indexes the header words later, so a number outside the list range stops here.
    if (cur_lst < 0 || cur_lst >= lst_no::count) return;
    if (kind().line_items != nullptr) {
        kind().line_items(e, parent, bits);
        return;
    }
    ask_line_items(e, parent);
}

void ask_line_items(elemrec &e, int parent)
{
    // Parent 0 is not an x-ref list and has no count to pass on, so its links ask the user.
    if (parent > 0 && parent < lst_no::count) {
        store_line_items(e, def_hdr.line_items[static_cast<std::size_t>(parent)]);
        return;
    }
    // A window of 25 rows gives a limit of 21.
    const int limit = w_nrows - 4;
    static char picture[] = "Z9";
    std::array<char, 4> value{};
    set_text(value, std::string(text(e.line_items)).substr(0, 2));
    int win = 0;
    ncreate_w(12, 24, 3, 32, &win);
    keys_w(K_F1, help_prompt, K_CR, "Select", K_ESC, exit_prompt, 0);
    frame_w(boxset, NORMAL);
    xdisp_w(1, 2, NORMAL, " No. of Line Items");
    FIELD f = {2, 15, 0, value.data(), picture, 115, 2, F_NUMERIC, REVVID, REVVID, 0, nullptr, text_input, nullptr, nullptr};
    int n = 0;
    for (;;) {
        input_wx(&f, 0);
        n = std::atoi(value.data());
        // Only a number that is too large is asked for again; a blank or 0 passes and is stored as
        // 1.
        if (n <= limit) break;
        errmsg("Too Many Line Items - Limit is %d", limit);
    }
    if (top_w(&win)) delete_w();
    store_line_items(e, n);
}

}
