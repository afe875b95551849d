/*
 * Links an element to another table: the table is picked and checked against the definition's
 * element file, a free list slot is reserved, and the list is built from the table, mirrored in
 * the dictionary and edited. Most steps work on the current list, so each sel_lst call matters and
 * the parent list is selected again at the end. The def_hdr words of a slot hold its parent, line
 * items and reservation. Editing can nest, so the linking element is saved and restored around it.
 */
#include "designer/xref/xref_link.h"
#include "designer/lists/each_elem.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/dictionary/table_file.h"
#include "designer/dictionary/type_table.h"
#include "designer/lists/generators.h"
#include "designer/lists/list_area.h"
#include "designer/lists/load_items.h"
#include "designer/processes/link_bits.h"
#include "designer/processes/process_menu.h"
#include "designer/startup/designer_state.h"
#include "designer/swap/swap_lists.h"
#include "designer/xref/line_items.h"
#include "designer/xref/xref_slots.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <cstdio>
#include <string>

namespace designer {

namespace {

constexpr int records_dir = 0;

// The name shown for the linking element: occurrence 2 of CODE gives CODE<2>, occurrence 0 plain
// CODE.
std::string link_name(const elemrec &e)
{
    std::string name(text(e.name));
    if (e.occurrence != 0) name += "<" + std::to_string(e.occurrence) + ">";
    return name;
}

// The definition's own element file, from its main table's record 0.
std::string definition_dict()
{
    // A main table that is already open is read through its handle and stays open; one opened here
    // is closed again. An empty name comes back when the table cannot be opened.
    if (tbl_fd >= 0) return read_tbl_head(tbl_fd).dict_name;
    int handle = -1;
    const std::string table(text(def_hdr.table));
    if (open_tbl(table.c_str(), &handle) != 1 || handle < 0) return "";
    std::string name = read_tbl_head(handle).dict_name;
    close_tbl(handle);
    return name;
}

// The table picked for the link, opened; -1 after Esc.
int pick_table(elemrec &e)
{
    // Asks again until a table opens. A failed pick has already overwritten e.xref_table, so after
    // -1 the caller must put the old name back.
    for (;;) {
        char picked[16] = {};
        if (pick_file(8, 30, 12, dir_path("", records_dir), "*.tbl", picked, 99) != 0) return -1;
        set_text(e.xref_table, picked);
        const std::string table(text(e.xref_table));
        int handle = -1;
        if (open_tbl(table.c_str(), &handle) == 1 && handle >= 0) return handle;
        errmsg("Table <%s> does not Exist", table.c_str());
    }
}

}

void load_xref(int table_handle, int n, elemrec &e)
{
    // build_lst is given no list number, so slot n has to be current before the build.
    if (!lst_no::is_xref(n) || sel_lst(n) < 0) return;
    const tbl_head head = read_tbl_head(table_handle);
    const std::string table(text(e.xref_table));
    const std::string from(text(e.table));
    add_table_node(dict, table.c_str(), link_name(e).c_str(), from.c_str(), n);
    // Only the estimate: a link never switches swapping on.
    if (!lst_mem_ok(head.count)) {
        errmsg("^Not Enough Memory^ to add X-ref !");
        return;
    }
    // The generator takes no arguments and finds its table through this shared source. It holds a
    // pointer into the local string, so it is cleared before that string goes away.
    set_table_source({table_handle, table.c_str()});
    build_lst(next_table_item);
    set_table_source({});
    // Set only once the memory check has passed: add_xref compares this number with its slot to
    // tell whether the list was built.
    e.xref_list = static_cast<std::int16_t>(n);
    xref_elems(e, n);
}

void xref_elems(const elemrec &e, int n)
{
    const std::string table(text(e.xref_table));
    const std::string from(text(e.table));
    // The old nodes go first, so a second call for the same list does not add to them.
    delete_table_node(n);
    add_table_node(dict, table.c_str(), link_name(e).c_str(), from.c_str(), n);
    const int line_items = def_hdr.line_items[static_cast<std::size_t>(n)];
    int index = 0;
    each_elem(n, [&](const elemrec &x) {
        // Occurrences 0, 1, 2, 0 give the indexes 0, 1, 2, 0. Segmented elements move the index
        // too, before they are skipped.
        index = x.occurrence <= 0 ? 0 : index + 1;
        if (x.segmented != 0) return;
        const std::string name(text(x.name));
        const char cls = type_class(x.type);
        // With 3 line items each element gets nodes for occurrences 1, 2 and 3; with one it gets a
        // single node of occurrence 0.
        if (line_items > 1) {
            for (int occ = 1; occ <= line_items; ++occ)
                add_elem_node(dict, name.c_str(), occ, x.type, cls, x.element_id[0], n, index);
        } else {
            add_elem_node(dict, name.c_str(), 0, x.type, cls, x.element_id[0], n, index);
        }
    });
}

void spread_line_items(int n)
{
    if (n < 0 || n >= lst_no::count) return;
    const auto count = def_hdr.line_items[static_cast<std::size_t>(n)];
    each_elem(n, [&](elemrec &x) {
        const int i = x.xref_list;
        // Only lists linked directly from n are touched. Deeper ones follow when their own parent
        // is shown, since show_xref calls this for the list it opens.
        if (!lst_no::is_xref(i) || i == n || def_hdr.parent[static_cast<std::size_t>(i)] != n) return;
        // An equal count leaves the dictionary nodes valid, so rebuilding them is skipped.
        if (def_hdr.line_items[static_cast<std::size_t>(i)] == count) return;
        def_hdr.line_items[static_cast<std::size_t>(i)] = count;
        set_text(x.line_items, std::to_string(count));
        xref_elems(x, i);
    });
}

void show_xref(elemrec &e, int parent)
{
    const int n = cur_lst;
    // A nested list has its own linking element: the outer one's comes back after it.
    const link_memory outer = xref_link();
    top_w(&title_w);
    clear_list_area();
    // join_keys compares candidates with this linking element, so it must be in place before the
    // call below.
    xref_link().type = e.type;
    xref_link().elem = e;
    join_keys(e.type, 0);
    keys_w(K_F1, help_prompt, K_ESC, exit_prompt, 0);
    const std::string table(text(e.xref_table));
    disp_w(list_heading_row(), 5, BOLD, " Table <%s> ", table.c_str());
    show_list_heading(n);
    set_xref_process_hook((e.pflags & PF_XREF_INPUT) != 0 ? pmenu_link : pmenu_xref);
    if (lst_no::is_xref(n)) def_hdr.parent[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(parent);
    spread_line_items(n);
    edit_lst();
    // This second call only checks and complains when no key is joined; the result is not used, so
    // the list is left either way.
    join_keys(e.type, 1);
    xref_link() = outer;
    sel_lst(parent);
}

void add_xref(elemrec &e, std::uint32_t bits)
{
    // pick_table writes into e, so the returns before a slot is taken put this name back.
    const auto old_table = e.xref_table;
    const int handle = pick_table(e);
    if (handle < 0) {
        e.xref_table = old_table;
        return;
    }
    const std::string table(text(e.xref_table));
    const std::string own = definition_dict();
    const std::string theirs = read_tbl_head(handle).dict_name;
    // The whole name: a dictionary whose name only begins like ours is another one.
    if (theirs != own) {
        errmsg("Table %s Must use Element File %s", table.c_str(), own.c_str());
        close_tbl(handle);
        e.xref_table = old_table;
        return;
    }
    // Nothing is reserved until the table has opened and the element files agree, so a refusal up
    // to here leaves the slots as they were.
    const int parent = cur_lst;
    const int n = free_xref_lst();
    if (n < 0) {
        close_tbl(handle);
        e.xref_table = old_table;
        return;
    }
    const auto i = static_cast<std::size_t>(n);
    e.pflags |= bits;
    def_hdr.link_kind[i] = link_letter(bits);
    // A nonzero count marks the slot as taken for free_xref_lst and highest_xref_slot, even before
    // the list has entries.
    def_hdr.count[i] = 1;
    def_hdr.parent[i] = static_cast<std::int16_t>(parent);
    if (e.pflags & PF_PROTECTED)
        errmsg("Warning !\nThis field is also protected.\nIf the x-ref link fails you\nwill have an endless loop !\n");
    // set_line_items stores into the current list's header word, so the new slot is selected
    // first.
    sel_lst(n);
    set_line_items(e, parent, bits);
    load_xref(handle, n, e);
    // If nothing was built, the slot keeps its count of 1 and its parent, by which del_xref later
    // finds it and gives it back.
    if (e.xref_list == n)
        show_xref(e, parent);
    else
        sel_lst(parent);
    close_tbl(handle);
}

void relink_xref(elemrec &e, std::uint32_t bits)
{
    const int parent = cur_lst;
    const int n = xref_lst(e);
    if (!lst_no::is_xref(n)) return;
    // Dictionary nodes depend on the line-item count, so they are made afresh only when the new
    // answer differs.
    const auto before = def_hdr.line_items[static_cast<std::size_t>(n)];
    sel_lst(n);
    set_line_items(e, parent, bits);
    if (def_hdr.line_items[static_cast<std::size_t>(n)] != before) xref_elems(e, n);
    show_xref(e, parent);
}

void install_xref_loader()
{
    set_xref_loader([](const elemrec &elem, int handle) {
        // The loader gets a constant element, so load_xref works on a copy. The list number it
        // writes there is the one the original already holds.
        elemrec linking = elem;
        load_xref(handle, elem.xref_list, linking);
    });
}

}
