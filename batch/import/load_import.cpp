// The field import: every field of the old batch definition placed on the
// matching elements, stacked in one column, with its link, copy and default
// processes; a linked table's fields on the elements of its x-ref list.
#include "batch/import/batch_import.h"
#include "batch/order/run_order.h"
#include "designer/import/import_link.h"
#include "designer/import/import_state.h"
#include "designer/lists/each_elem.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pargs.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "model/records/tplrec.h"
#include "model/records/upd13_field.h"
#include "wexlo.h"

#include <array>
#include <string>

namespace batch {

namespace {

constexpr int records_dir = 0;
constexpr int batches_dir = 4;

bool named_from(const elemrec &e, const std::string &start) { return text(e.name).starts_with(start); }

bool read_tpl(int fd, int n, tplrec &t)
{
    std::array<std::uint8_t, tplrec_size> b{};
    return designer::read_old_rec(fd, n, b) && decode(b, t) == nullptr;
}

// Column 1 of the next row, on the batch's one page.
void stack(elemrec &e, int page)
{
    int &row = upd_imp().row;
    e.place.page = static_cast<std::uint8_t>(page);
    e.place.prompt_row = e.place.field_row = static_cast<std::uint8_t>(row);
    e.place.prompt_col = e.place.field_col = 1;
    e.place.prompt_attr = e.place.field_attr = 1;
    e.place.area = area_page_header;
    if (row < 255) ++row;
}

// The link bit and the list's link letter of an old header's link kind.
struct link_of {
    std::uint32_t bit;
    std::int16_t letter;
};
link_of link_for(int kind)
{
    switch (kind) {
    case 1: return {PF_XREF_INPUT, 'I'};
    case 3: return {PF_XREF_OUTPUT, 'O'};
    case 4: return {PF_XREF_APPEND, 'A'};
    default: return {PF_XREF_UPDATE, 'U'};
    }
}

// The x-ref list whose first element belongs to table; 0 when none.
int xref_list_of(const std::string &table)
{
    for (int n = lst_no::first_xref; n <= lst_no::last_xref; ++n) {
        const lst_node *head = lst_tab[n].head;
        if (head != nullptr && head->data != nullptr && text(static_cast<const elemrec *>(head->data)->table) == table)
            return n;
    }
    return 0;
}

void place_xref_field(const upd13_field &f)
{
    const int n = xref_list_of(f.table);
    if (n == 0) {
        errmsg("XRef list error: list for %s not found", f.table.c_str());
        return;
    }
    bool found = false;
    designer::each_elem(n, [&](elemrec &e) {
        if (!named_from(e, f.element)) return;
        found = true;
        stack(e, e.place.page);
        e.pflags = PF_USED;
    });
    if (!found) errmsg("Element %s not found in X-Ref table #%d", f.element.c_str(), n);
}

// The key record's element of the linked table's template; false after a
// message when the template cannot be read. A template without a key record
// gives an empty name.
bool linked_key(const std::string &table, std::string &key)
{
    const std::string path = dir_path((table + ".tpl").c_str(), records_dir);
    int fd = -1;
    std::array<std::uint8_t, tplrec_size> head{};
    if (openf(path.c_str(), 3, static_cast<int>(tplrec_size), &fd) < 0 || !designer::read_old_rec(fd, 0, head)) {
        if (fd >= 0) closef(fd);
        errmsg("Cannot open XRef TPL file %s", path.c_str());
        return false;
    }
    const int count = static_cast<int>(std::min<long>(tpl_records(head), sizef(fd) / static_cast<long>(tplrec_size)));
    key.clear();
    tplrec t;
    for (int r = 1; r < count; ++r)
        if (read_tpl(fd, r, t) && t.key) {
            key = t.element;
            break;
        }
    closef(fd);
    if (key.empty()) errmsg("No key field in XRef TPL file %s", path.c_str());
    return true;
}

void set_processes(elemrec &e, const upd13_field &f, const std::string &linked, const std::string &key)
{
    e.pflags = PF_USED;
    const int kind = linked.empty() ? 0 : old_link_kind(linked);
    if (kind != 0 && !key.empty()) {
        const link_of l = link_for(kind);
        designer::import_link(e, linked, key, l.bit, l.letter);
    }
    if (f.has('3')) {
        set_text(e.copy_table, f.copy_table);
        set_text(e.copy_elem, f.copy_elem);
        if (f.copy_table != "comp") e.pflags |= PF_COPY;
    }
    if (f.has('4')) {
        pargs p = get_pargs(e);
        set_text(p.default_value, f.value.substr(0, 30));
        put_pargs(e, p);
        e.pflags |= PF_SET;
    }
    e.process_order = 0;
    keep_order(e);
}

// A field of the driving table; false when the import stops.
bool place_field(const upd13_field &f)
{
    const upd_import_state &s = upd_imp();
    tplrec t;
    bool listed = false;
    for (int r = 1; r < s.tpl_count && !listed; ++r)
        listed = read_tpl(s.tpl_fd, r, t) && t.element == f.element;
    if (!listed) {
        errmsg("Element %s not found in TPL", f.element.c_str());
        return false;
    }
    std::string key;
    if (!t.xref_table.empty() && !linked_key(t.xref_table, key)) return false;

    bool found = false;
    designer::each_elem(lst_no::main_table, [&](elemrec &e) {
        if (!named_from(e, f.element)) return;
        found = true;
        set_processes(e, f, t.xref_table, key);
        stack(e, 1);
    });
    sel_lst(lst_no::main_table);
    if (!found) errmsg("Element %s not found in selected table", f.element.c_str());
    return true;
}

}

void load_import()
{
    const upd_import_state &s = upd_imp();
    const std::string file = dir_path((s.old_name + ".upd").c_str(), batches_dir);
    std::array<std::uint8_t, upd13_reclen> b{};
    for (int i = 1; i < s.old_records; ++i) {
        upd13_field f;
        if (!designer::read_old_rec(s.old_fd, i, b) || decode(b, f) != nullptr) {
            errmsg("Cannot access import file %s", file.c_str());
            continue;
        }
        if (f.table != s.old.table[0]) {
            place_xref_field(f);
            continue;
        }
        if (!place_field(f)) break;
    }
    close_upd_import();
    sel_lst(lst_no::main_table);
}

}
