// The version 1.3 screen field record codec.
#include "model/records/scr13_field.h"
#include "model/records/old_text.h"
#include "model/records/record_bytes.h"

using namespace record_bytes;
using namespace old_text;

namespace {

// Offsets in a field record.
constexpr std::size_t selected_at = 0, no_prompt_at = 1, prompt_at = 2, mask_at = 32, codes_at = 52, low_at = 56,
                      high_at = 70, xref_at = 94, xref_len = 30, popup_at = 244, popup_row_at = 254,
                      popup_col_at = 256, prompt_row_at = 258, prompt_col_at = 259, screen_at = 260,
                      prompt_attr_at = 261, field_attr_at = 262, below_at = 263, field_col_at = 264,
                      protect_at = 266, order_at = 268;
// Offsets in a display entry.
constexpr std::size_t x_record = 0, x_below = 2, x_prompt_attr = 3, x_field_attr = 4, x_source = 5,
                      x_field_col = 6, x_prompt_row = 7, x_prompt_col = 8, x_mask = 9;

// Rows and columns count from 1, so a stored 0 is refused as well as anything past 23 or 80.
bool on_row(int v) { return v >= 1 && v <= scr13_rows; }
bool on_col(int v) { return v >= 1 && v <= scr13_cols; }
bool attribute(int v) { return v >= 1 && v <= 15; }

// The codes up to a '0', a NUL or the field's four bytes.
std::string codes_of(std::span<const std::uint8_t> b)
{
    std::string s = bounded(b, codes_at, 4);
    // Without a '0', find gives npos, and erase at npos would throw; std::min turns it into the
    // size, so nothing is removed. "3045" becomes "3".
    s.erase(std::min(s.find('0'), s.size()));
    return s;
}

// Reads the display entry that starts at byte at, then checks it. The values are stored in x
// before the checks, so a refused or unused entry still leaves its bytes there.
const char *decode_xref(std::span<const std::uint8_t> b, std::size_t at, scr13_xref &x)
{
    x.tpl_record = get_i16(b, at + x_record);
    x.below = b[at + x_below] == '1';
    x.prompt_attr = b[at + x_prompt_attr];
    x.field_attr = b[at + x_field_attr];
    x.prompt_source = static_cast<char>(b[at + x_source]);
    x.field_col = b[at + x_field_col];
    x.prompt_row = b[at + x_prompt_row];
    x.prompt_col = b[at + x_prompt_col];
    x.mask = bounded(b, at + x_mask, 20);
    // Record 0 means no entry, so its rows, columns and attributes may hold anything; this test
    // has to come before theirs.
    if (x.tpl_record == 0) return nullptr;
    if (x.tpl_record < 0) return "x-ref record";
    // With below set the data takes the next row: a prompt on row 23 passes alone but is refused
    // with below, since 24 is past the screen.
    if (!on_row(x.prompt_row) || !on_row(x.prompt_row + (x.below ? 1 : 0))) return "x-ref row";
    if (!on_col(x.prompt_col) || !on_col(x.field_col)) return "x-ref column";
    if (!attribute(x.prompt_attr) || !attribute(x.field_attr)) return "x-ref attribute";
    return nullptr;
}

}

const char *decode(std::span<const std::uint8_t, scr13_reclen> b, scr13_field &f)
{
    f.selected = b[selected_at] == 'Y';
    f.no_prompt = b[no_prompt_at] == 'B';
    f.prompt = bounded(b, prompt_at, 30);
    f.mask = bounded(b, mask_at, 20);
    f.codes = codes_of(b);
    f.low = bounded(b, low_at, 14);
    f.high = bounded(b, high_at, 14);
    for (int k = 0; k < scr13_xref_count; ++k) {
        // Entry k starts at 94 + 30 * k, so the last one fills bytes 214 to 243, just before the
        // popup name. A fault returns at once, with the members from popup on not yet filled from
        // this record.
        if (const char *fault = decode_xref(b, xref_at + xref_len * k, f.xref[k])) return fault;
    }
    f.popup = base_name(bounded(b, popup_at, 10));
    f.popup_row = get_i16(b, popup_row_at);
    f.popup_col = get_i16(b, popup_col_at);
    f.prompt_row = b[prompt_row_at];
    f.prompt_col = b[prompt_col_at];
    f.screen = b[screen_at];
    f.prompt_attr = b[prompt_attr_at];
    f.field_attr = b[field_attr_at];
    // The field's own flag is '2', while a display entry marks the same thing with '1'.
    f.below = b[below_at] == '2';
    f.field_col = b[field_col_at];
    f.protect = b[protect_at] == 'Y';
    f.order = get_i16(b, order_at);

    if (!on_row(f.prompt_row) || !on_row(f.prompt_row + (f.below ? 1 : 0))) return "row";
    if (!on_col(f.prompt_col) || !on_col(f.field_col)) return "column";
    // One unsigned byte gives 0 to 255, so 0 is the only value refused.
    if (f.screen < 1) return "screen";
    if (!attribute(f.prompt_attr) || !attribute(f.field_attr)) return "attribute";
    // The popup's position counts only when a popup is named.
    if (!f.popup.empty() && (!on_row(f.popup_row) || !on_col(f.popup_col))) return "popup box";
    return nullptr;
}
