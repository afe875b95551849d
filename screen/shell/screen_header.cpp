/*
 * Shows and edits the header of a screen definition, working straight on the global def_hdr.
 * show_header paints the labels and the stored values, while each editor handles one row and
 * returns the key that ended it. The labels, the table of editors and the painted rows run in
 * parallel and must keep the same order: entry n belongs to row n + 2. The header object at the
 * end hands the editors and the painter to the code that runs the form.
 */
#include "screen/shell/screen_header.h"
#include "designer/definition/file_commands.h"
#include "designer/definition/header_fields.h"
#include "designer/definition/def_state.h"
#include "designer/startup/designer_state.h"
#include "model/kind/designer_kind.h"
#include "model/records/text_field.h"
#include "field.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace screen {

namespace {

using designer::hdr_value_col;
using designer::step;

constexpr int field_count = 12;

const char *const labels[field_count] = {
    "Screen Name .. : ", "Table Name ... : ", "Text File Name : ", "Help File Name : ",
    "Password File  : ", "Designed By .. : ", "Records ...... : ", "Auto Update .. : ",
    "Query Boxes .. : ", "I/O Messages . : ", "Screen Type .. : ", "Next Prog .... : ",
};

// "NO " carries a trailing blank so that it covers all three cells of an earlier "YES".
const char *yes_no(int flag) { return flag ? "YES" : "NO "; }

// Makes a std::string of a fixed-size field, so that c_str() gives the "%s" of the display calls a
// terminated text.
template <std::size_t N>
std::string str(const std::array<char, N> &field)
{
    return std::string(text(field));
}

// A Yes/No byte of the header; Esc keeps the old answer. A byte holding
// neither 0 nor 1 is no answer this field can give: the field is passed over
// and the byte kept as stored.
int edit_flag(int row, int help, std::uint8_t &flag)
{
    if (flag > 1) return designer::hdr_reaching_key();
    const int answer = input_yesno(row, hdr_value_col, REVVID, help, flag ? 1 : 0, K_UP, K_DOWN, K_TAB, K_ESC, 0);
    // The ending key arrives in the global ichar; it is copied at once, before the repaint below.
    const int key = ichar;
    if (key != K_ESC) flag = static_cast<std::uint8_t>(answer != 0);
    bdisp_w(row, hdr_value_col, REVVID, 3, "%s", yes_no(flag));
    return key;
}

int hdr_auto_update() { return edit_flag(9, 231, def_hdr.option1); }
int hdr_query_boxes() { return edit_flag(10, 232, def_hdr.option2); }
int hdr_io_messages() { return edit_flag(11, 233, def_hdr.option3); }
// The window stands at row 5: the choice opens just below the field.
int hdr_screen_type() { return designer::edit_screen_type(12, 13); }
int hdr_next_prog() { return designer::edit_next_prog(13); }

const lst_step_fn fields[field_count] = {
    step<designer::ask_def_name>,    step<designer::hdr_table>,    step<designer::hdr_text_file>,
    step<designer::hdr_help_file>,   step<designer::hdr_password>, step<designer::hdr_designed_by>,
    step<hdr_records>,               step<hdr_auto_update>,        step<hdr_query_boxes>,
    step<hdr_io_messages>,           step<hdr_screen_type>,        step<hdr_next_prog>,
};

}

int hdr_records()
{
    static char picture[] = "Z9";
    const int most = w_ncols - 4;
    // An imported header holds the number right-aligned (" 2"); a numeric field
    // reads a leading blank as the end of its value, so it gets the digits only.
    const std::string stored = str(def_hdr.count_text);
    // For an empty or all-blank text the search gives npos; min turns that into the size, so
    // substr yields "" instead of throwing. " 2" gives position 1 and the preset "2".
    const std::string preset = stored.substr(std::min(stored.find_first_not_of(' '), stored.size()));
    std::array<char, 4> value{};
    set_text(value, preset);
    FIELD f = {8, hdr_value_col, 0, value.data(), picture, 119, 2, F_NUMERIC, REVVID, REVVID, 0, nullptr,
               text_input, nullptr, nullptr};
    for (;;) {
        const int key = input_wx(&f, K_UP, K_DOWN, K_TAB, 0);
        // Esc leaves def_hdr alone and repaints the stored text over whatever was typed.
        if (key == K_ESC) {
            bdisp_w(8, hdr_value_col, REVVID, 2, "%s", str(def_hdr.count_text).c_str());
            return key;
        }
        // An emptied field reads as 0 and so falls below the minimum. On a screen of 80 columns
        // the maximum is 76: 77 brings the message and the field is asked for again.
        const int n = std::atoi(value.data());
        if (n >= 1 && n <= most) {
            // An untouched value is not written back, so an imported " 2" keeps its alignment. A
            // changed one is stored as plain digits: "02" typed over "2" becomes "2".
            if (value.data() != preset) set_text(def_hdr.count_text, std::to_string(n));
            bdisp_w(8, hdr_value_col, REVVID, 2, "%s", str(def_hdr.count_text).c_str());
            return key;
        }
        errmsg("Min : 1 - Max : %d", most);
    }
}

void show_header()
{
    const defhdr &h = def_hdr;
    for (int n = 0; n < field_count; ++n) disp_w(n + 2, 2, NORMAL, "%s", labels[n]);
    bdisp_w(2, hdr_value_col, REVVID, 8, "%s", designer::def_name().c_str());
    bdisp_w(3, hdr_value_col, REVVID, 8, "%s", str(h.table).c_str());
    bdisp_w(4, hdr_value_col, REVVID, 8, "%s", str(h.text_file).c_str());
    bdisp_w(5, hdr_value_col, REVVID, 8, "%s", str(h.help_file).c_str());
    bdisp_w(6, hdr_value_col, REVVID, 8, "%s", str(h.password_file).c_str());
    bdisp_w(7, hdr_value_col, REVVID, 10, "%s", str(h.designed_by).c_str());
    bdisp_w(8, hdr_value_col, REVVID, 2, "%s", str(h.count_text).c_str());
    bdisp_w(9, hdr_value_col, REVVID, 3, "%s", yes_no(h.option1));
    bdisp_w(10, hdr_value_col, REVVID, 3, "%s", yes_no(h.option2));
    bdisp_w(11, hdr_value_col, REVVID, 3, "%s", yes_no(h.option3));
    bdisp_w(12, hdr_value_col, REVVID, 10, "%s", designer::screen_type_name(h.screen_type));
    bdisp_w(13, hdr_value_col, REVVID, 8, "%s", str(h.next_prog).c_str());
}

// The extern declaration in the header file gives this const object external linkage; without it
// the name would be local to this file.
const header_form header{5, 14, field_count, fields, show_header};

}
