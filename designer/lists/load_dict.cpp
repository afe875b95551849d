#include "designer/lists/load_dict.h"
#include "designer/definition/def_state.h"
#include "designer/layout/layout_text.h"
#include "model/kind/designer_kind.h"
#include "model/canvas/canvas.h"
#include "model/canvas/planes.h"
#include "designer/definition/definition.h"
#include "designer/dictionary/table_file.h"
#include "designer/leaving/leaving.h"
#include "designer/computes/co_file.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/lists/def_lists.h"
#include "designer/lists/generators.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>

namespace designer {

namespace {

// A header not read from the file gets the defaults of a new definition (or,
// after an import, only its new text file name) and is stored at once.
void default_header()
{
    defhdr &h = def_hdr;
    h.screen_rows = static_cast<std::int16_t>(w_nrows);
    h.screen_cols = static_cast<std::int16_t>(w_ncols);
    if (hdr_mode == 0) {
        h.pages = 1;
        h.labels = 0;
        h.option1 = h.option2 = h.option3 = 1;
        set_text(h.count_text, "1");
        set_text(h.text_file, def_name());
        set_text(h.help_file, def_name());
        set_text(h.designed_by, "TAVIK");
        h.page_header = 4;
    } else {
        set_text(h.text_file, def_name());
        hdr_mode = 0;
    }
    h.version = defhdr_version;
    h.length = static_cast<std::int16_t>(layout_rows(kind(), w_nrows));
    h.width = static_cast<std::int16_t>(new_layout_width(kind(), w_ncols));
    h.group_header = h.group_footer = h.page_footer = 0;
    for (int n = 0; n < lst_no::count; ++n) {
        h.exit_on_last[n] = 0;
        h.list_menus[n] = 1;
        h.count[n] = 0;
        h.first[n] = 0;
        h.line_items[n] = 1;
        h.link_kind[n] = kind().new_link_kind;
    }
    if (def_fd >= 0) write_def_hdr();
    cnv.rows = h.length;
    cnv.width = h.width;
    new_canvas();
    // The page work file was laid out for the canvas as it stood when the
    // definition file was made; Save reads it with the new record length.
    layout_def &ld = def_layout();
    if (cnv.page_fd >= 0 && (ld.laid.rows != cnv.rows || ld.laid.width != cnv.width)) load_canvas(ld);
}

}

void load_dict()
{
    const tbl_head head = read_tbl_head(tbl_fd);
    const std::string dict = head.dict_name + ".elt";
    if (hdr_mode != 1) default_header();
    elt_db = open_elt(head.dict_name.c_str());
    if (elt_db < 0) {
        errmsg("Data Dictionary %s is Not Present", dict.c_str());
        quit_to_front();
    }
    // The computes and conditions come first: list 19 is built from them.
    free_dict();
    add_table_node(designer::dict, "comp", "", "", lst_no::computes);
    if (co_fd < 0 && !def_name().empty()) open_co(def_name().c_str(), &co_fd);
    if (co_fd >= 0) load_computes(co_fd);
    sel_lst(lst_no::computes);
    build_lst(next_comp_item);
    set_comp_reader(nullptr);
    if (co_fd >= 0) load_conds(co_fd);
    const std::string table(text(def_hdr.table));
    set_table_source({tbl_fd, table.c_str()});
    add_table_node(designer::dict, table.c_str(), "", "", lst_no::main_table);
    sel_lst(lst_no::main_table);
    build_lst(next_table_item);
    set_table_source({});
    sel_lst(lst_no::menu_items);
    build_lst(next_menu_item);
    sel_lst(lst_no::conditions);
    build_lst(next_cond_item);
    sel_lst(lst_no::extras);
    build_lst(next_extra_item);
    sel_lst(lst_no::main_table);
}

}
