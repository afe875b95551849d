/*
 * Links an imported element to another table in a fixed order: the table is opened and compared,
 * then a free x-ref slot is taken, and only then are the element and the header arrays written.
 * Each early return therefore leaves both unchanged.
 */
#include "designer/import/import_link.h"
#include "designer/dictionary/table_file.h"
#include "designer/xref/xref_link.h"
#include "designer/xref/xref_slots.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

namespace designer {

void import_link(elemrec &e, const std::string &table, const std::string &key, std::uint32_t bit,
                 std::int16_t link_kind)
{
    // A nonzero xref_list marks an element already linked, so a repeated call neither takes a
    // second slot nor opens the table.
    if (e.xref_list != 0) return;
    int handle = -1;
    if (open_tbl(table.c_str(), &handle) != 1 || handle < 0) {
        errmsg("Table <%s> does not exist", table.c_str());
        return;
    }
    // A table of another element file would leave a definition no Open takes.
    const std::string own = read_tbl_head(tbl_fd).dict_name, theirs = read_tbl_head(handle).dict_name;
    if (theirs != own) {
        errmsg("Table %s Must use Element File %s", table.c_str(), own.c_str());
        close_tbl(handle);
        return;
    }
    const int n = free_xref_lst();
    // From here on the table is open, so this exit has to close it as well.
    if (n < 0) {
        close_tbl(handle);
        return;
    }
    const auto i = static_cast<std::size_t>(n);
    e.pflags |= bit;
    set_text(e.xref_table, table);
    set_text(e.xref_key, key);
    set_text(e.line_items, "1");
    def_hdr.link_kind[i] = link_kind;
    def_hdr.count[i] = 1;
    def_hdr.parent[i] = lst_no::main_table;
    def_hdr.line_items[i] = 1;
    load_xref(handle, n, e);
    close_tbl(handle);
    sel_lst(lst_no::main_table);
}

}
