// The definition header dialog: the header's fields one after another in a
// window, each run by its handler through the input-sequence driver.
#include "model/kind/designer_kind.h"
#include "designer/definition/definition.h"
#include "designer/definition/file_commands.h"
#include "model/canvas/canvas.h"
#include "designer/layout/layout_text.h"
#include "designer/startup/designer_state.h"
#include "wexlo.h"

#include <array>
#include <algorithm>
#include <cstring>

namespace designer {

namespace {

constexpr int value_col = 20;

std::string text_of(const char *field, std::size_t width) { return std::string(field, strnlen(field, width)); }
template <std::size_t N> std::string text_of(const std::array<char, N> &f) { return text_of(f.data(), N); }

const char *const labels[18] = {
    nullptr, "Table Name ... : ", "Text File Name : ", "Help File Name : ", "Password File  : ",
    "Designed By .. : ", "Labels ....... : ", "Report Length  : ", "Report Width . : ", "Page Header .. : ",
    "Group Header . : ", "Group Footer . : ", "Page Footer .. : ", "Banner ....... : ", "Summary ...... : ",
    "Display Prompts: ", "Screen Type .. : ", "Next Prog .... : ",
};

const char *yes_no(int v) { return v ? "Yes" : "No "; }

int hdr_table()
{
    const std::string records = dir_path("", 0);
    for (;;) {
        std::array<char, 16> chosen{};
        if (pick_file(8, 30, 12, records.c_str(), "*.tbl", chosen.data(), 99) != 0) {
            // No table: the new definition is abandoned with its files.
            def_fd = close_def_file(def_fd);
            del_def_set(def_name().c_str());
            return K_ESC;
        }
        bdisp_w(3, value_col, REVVID, 10, "%s", chosen.data());
        def_hdr.table.fill('\0');
        // The table name field keeps room for its terminator.
        const std::size_t n = std::min(std::strlen(chosen.data()), def_hdr.table.size() - 1);
        std::memcpy(def_hdr.table.data(), chosen.data(), n);
        open_tbl(def_hdr.table.data(), &tbl_fd);
        if (tbl_fd >= 0) break;
        errmsg("Table %s does Not Exist", def_hdr.table.data());
    }
    load_dict();
    show_header();
    if (cnv.page_fd < 0) load_canvas(def_layout());
    return K_CR;
}

// The fields after the table are shown; their editors come with File Header.
int hdr_shown() { return K_CR; }

const lst_step_fn hdr_fields[18] = {
    ask_def_name, hdr_table, hdr_shown, hdr_shown, hdr_shown, hdr_shown, hdr_shown, hdr_shown, hdr_shown,
    hdr_shown, hdr_shown, hdr_shown, hdr_shown, hdr_shown, hdr_shown, hdr_shown, hdr_shown, hdr_shown,
};

}

const char *screen_type_name(int type)
{
    static const char *const names[3] = {"Menu Bar  ", "Fn Keys   ", "Both      "};
    return type >= 0 && type < 3 ? names[type] : "";
}

void show_header()
{
    const defhdr &h = def_hdr;
    disp_w(2, 2, NORMAL, "%s", kind().name_label);
    for (int n = 1; n < 18; ++n) disp_w(n + 2, 2, NORMAL, "%s", labels[n]);
    bdisp_w(2, value_col, REVVID, 8, "%s", def_name().c_str());
    bdisp_w(3, value_col, REVVID, 10, "%s", text_of(h.table).c_str());
    bdisp_w(4, value_col, REVVID, 10, "%s", text_of(h.text_file).c_str());
    bdisp_w(5, value_col, REVVID, 8, "%s", text_of(h.help_file).c_str());
    bdisp_w(6, value_col, REVVID, 8, "%s", text_of(h.password_file).c_str());
    bdisp_w(7, value_col, REVVID, 10, "%s", text_of(h.designed_by).c_str());
    disp_w(8, value_col, REVVID, "%-2d", h.labels);
    disp_w(9, value_col, REVVID, "%-3d", h.length);
    disp_w(10, value_col, REVVID, "%-3d", h.width);
    disp_w(11, value_col, REVVID, "%-2d", h.page_header);
    disp_w(12, value_col, REVVID, "%-2d", h.group_header);
    disp_w(13, value_col, REVVID, "%-2d", h.group_footer);
    disp_w(14, value_col, REVVID, "%-2d", h.page_footer);
    disp_w(15, value_col, REVVID, "%s", yes_no(h.banner));
    disp_w(16, value_col, REVVID, "%s", yes_no(h.summary));
    disp_w(17, value_col, REVVID, "%s", yes_no(h.display_prompts));
    disp_w(18, value_col, REVVID, "%s", screen_type_name(h.screen_type));
    bdisp_w(19, value_col, REVVID, 8, "%s", text_of(h.next_prog).c_str());
}

int header_dialog(int first)
{
    if (first < 0 || first > 17) first = 0;
    int win = 0;
    ncreate_w(4, 14, 20, 32, &win);
    keys_w(K_F1, help_prompt, K_DOWN, "Next", K_UP, "Prev", K_ESC, exit_prompt, 0);
    frame_w(boxset, 5);
    show_header();
    const int key = do_fields(18 - first, &hdr_fields[first]);
    if (top_w(&win)) delete_w();
    return key;
}

}
