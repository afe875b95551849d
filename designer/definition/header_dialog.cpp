// The definition header dialog: the header's fields one after another in a
// window, each run by its handler through the input-sequence driver.
#include "model/kind/designer_kind.h"
#include "designer/definition/definition.h"
#include "designer/definition/file_commands.h"
#include "designer/definition/header_fields.h"
#include "designer/lists/load_dict.h"
#include "model/canvas/canvas.h"
#include "designer/layout/layout_text.h"
#include "designer/startup/awaiting_definition.h"
#include "designer/startup/designer_state.h"
#include "wexlo.h"

#include <array>
#include <algorithm>
#include <cstring>

namespace designer {

namespace {

constexpr int value_col = hdr_value_col;
constexpr int field_count = 18;

// A field filled to its last character has no terminator; strnlen stops at the width instead of
// running into the next field.
std::string text_of(const char *field, std::size_t width) { return std::string(field, strnlen(field, width)); }
template <std::size_t N> std::string text_of(const std::array<char, N> &f) { return text_of(f.data(), N); }

// Indexed by field number, in the order of hdr_fields; label n stands on window row n + 2. Entry 0
// is null because the name's label comes from the kind.
const char *const labels[field_count] = {
    nullptr, "Table Name ... : ", "Text File Name : ", "Help File Name : ", "Password File  : ",
    "Designed By .. : ", "Labels ....... : ", "Report Length  : ", "Report Width . : ", "Page Header .. : ",
    "Group Header . : ", "Group Footer . : ", "Page Footer .. : ", "Banner ....... : ", "Summary ...... : ",
    "Display Prompts: ", "Screen Type .. : ", "Next Prog .... : ",
};

// The words the YES/NO field itself shows.
const char *yes_no(int v) { return v ? "YES" : "NO "; }

// A table chosen before, when Up came back to the table field: the lists,
// the dictionary and the files made from it go before the next table loads.
void drop_loaded_table()
{
    // On the first visit no table is open and the first list is empty, so there is nothing to
    // drop.
    if (tbl_fd < 0 && lst_tab[0].head == nullptr) return;
    elt_db = close_elt(elt_db);
    tbl_fd = close_tbl(tbl_fd);
    if (co_fd >= 0) closef(co_fd);
    // Marks the computes file closed, so that close_def_files does not close the same handle
    // again.
    co_fd = -1;
    release_lists();
}

}

int hdr_reaching = K_CR;

// Runs the picker until a chosen table opens, then builds the lists and the canvas from it.
// Returns K_CR on success and K_ESC when the picker is left without a table.
int hdr_table()
{
    // Done before the picker opens, so leaving the picker does not bring the earlier table back.
    drop_loaded_table();
    const std::string records = dir_path("", 0);
    for (;;) {
        std::array<char, 16> chosen{};
        if (pick_file(8, 30, 12, records.c_str(), "*.tbl", chosen.data(), 99) != 0) {
            // No table: the new definition is abandoned with its files.
            def_fd = close_def_file(def_fd);
            // The definition file is closed first, and its handle set from close_def_file, before
            // the files of that name are deleted.
            del_def_set(def_name().c_str());
            return K_ESC;
        }
        bdisp_w(3, value_col, REVVID, 10, "%s", chosen.data());
        // Zeros first, so a short name leaves no tail of a longer one and the byte after the copy
        // ends the string.
        def_hdr.table.fill('\0');
        // The table name field keeps room for its terminator.
        const std::size_t n = std::min(std::strlen(chosen.data()), def_hdr.table.size() - 1);
        std::memcpy(def_hdr.table.data(), chosen.data(), n);
        // The handle, not the return value, decides whether the table opened; if it did not, the
        // picker comes up again.
        open_tbl(def_hdr.table.data(), &tbl_fd);
        if (tbl_fd >= 0) break;
        errmsg("Table %s does Not Exist", def_hdr.table.data());
    }
    // Needs the open table, and comes before the header and layout are refreshed from what was
    // loaded.
    load_dict();
    show_header();
    layout_def &ld = def_layout();
    if (cnv.page_fd < 0)
        load_canvas(ld);
    else
        ld.laid = areas_of(def_hdr);   // the blank pages of a new definition take the new header's areas
    return K_CR;
}

// Coming up from the help file field, hdr_reaching is K_UP and is returned again, so the move goes
// on to the table field. A key other than Up or Tab, K_DOWN for instance, becomes K_CR.
int hdr_text_file() { return hdr_reaching == K_UP || hdr_reaching == K_TAB ? hdr_reaching : K_CR; }

namespace {

// The order must match labels and the rows in show_report_header. The step wrapper stores each
// handler's key in hdr_reaching, which the passed-over fields depend on.
const lst_step_fn hdr_fields[field_count] = {
    step<ask_def_name>,      step<hdr_table>,        step<hdr_text_file>,     step<hdr_help_file>,
    step<hdr_password>,      step<hdr_designed_by>,  step<hdr_labels>,        step<hdr_length>,
    step<hdr_width>,         step<hdr_page_header>,  step<hdr_group_header>,  step<hdr_group_footer>,
    step<hdr_page_footer>,   step<hdr_banner>,       step<hdr_summary>,       step<hdr_prompts>,
    step<hdr_screen_type>,   step<hdr_next_prog>,
};

void show_report_header();

const header_form report_form{4, 20, field_count, hdr_fields, show_report_header};

// A kind with its own header form replaces the report's fields, window and drawing together.
const header_form &form() { return kind().header != nullptr ? *kind().header : report_form; }

}

int hdr_reaching_key() { return hdr_reaching; }

void hdr_keys() { keys_w(K_F1, help_prompt, K_DOWN, "Next", K_UP, "Prev", K_ESC, exit_prompt, 0); }

const char *screen_type_name(int type)
{
    static const char *const names[3] = {"Menu Bar  ", "Fn Keys   ", "Both      "};
    // The names are padded to one width so that a shorter one overwrites a longer one on the
    // screen. A type outside 0 to 2 gives an empty string.
    return type >= 0 && type < 3 ? names[type] : "";
}

void show_header() { form().show(); }

namespace {

void show_report_header()
{
    const defhdr &h = def_hdr;
    disp_w(2, 2, NORMAL, "%s", kind().name_label);
    // Starts at 1 because the line above has drawn the name's label; field 17 lands on row 19.
    for (int n = 1; n < field_count; ++n) disp_w(n + 2, 2, NORMAL, "%s", labels[n]);
    bdisp_w(2, value_col, REVVID, 8, "%s", def_name().c_str());
    bdisp_w(3, value_col, REVVID, 10, "%s", text_of(h.table).c_str());
    bdisp_w(4, value_col, REVVID, 10, "%s", text_of(h.text_file).c_str());
    bdisp_w(5, value_col, REVVID, 8, "%s", text_of(h.help_file).c_str());
    bdisp_w(6, value_col, REVVID, 8, "%s", text_of(h.password_file).c_str());
    bdisp_w(7, value_col, REVVID, 10, "%s", text_of(h.designed_by).c_str());
    // Left-justified and padded, so 8 drawn over 12 leaves no stray 2.
    disp_w(8, value_col, REVVID, "%-2d", h.labels);
    disp_w(9, value_col, REVVID, "%-3d", h.length);
    disp_w(10, value_col, REVVID, "%-3d", h.width);
    disp_w(11, value_col, REVVID, "%-2d", h.page_header);
    disp_w(12, value_col, REVVID, "%-2d", h.group_header);
    disp_w(13, value_col, REVVID, "%-2d", h.group_footer);
    disp_w(14, value_col, REVVID, "%-2d", h.page_footer);
    bdisp_w(15, value_col, REVVID, 3, "%s", yes_no(h.banner));
    bdisp_w(16, value_col, REVVID, 3, "%s", yes_no(h.summary));
    bdisp_w(17, value_col, REVVID, 3, "%s", yes_no(h.display_prompts));
    disp_w(18, value_col, REVVID, "%s", screen_type_name(h.screen_type));
    bdisp_w(19, value_col, REVVID, 8, "%s", text_of(h.next_prog).c_str());
}

}

int header_dialog(int first)
{
    const header_form &f = form();
    // A start outside the form's fields falls back to the name field, which keeps the count and
    // the pointer below within the array.
    if (first < 0 || first >= f.count) first = 0;
    int win = 0;
    ncreate_w(f.win_row, 14, f.win_rows, 32, &win);
    hdr_keys();
    frame_w(boxset, 5);
    show_header();
    // Forgets the key of an earlier run, which could otherwise send a passed-over field upwards.
    hdr_reaching = K_CR;
    // The driver gets only the fields from first on. In the report form, first 3 gives 15 fields
    // beginning with the help file, and the three before it are not handed over.
    const int key = do_fields(f.count - first, &f.fields[first]);
    if (top_w(&win)) delete_w();
    return key;
}

void cmd_header()
{
    if (!need_definition()) return;
    def_flags = static_cast<std::int16_t>(def_flags | def_modified);
    // Starts after name, table and text file: running the table field on a loaded definition would
    // drop its lists.
    header_dialog(3);
}

}
