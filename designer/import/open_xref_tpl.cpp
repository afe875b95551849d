// The field import: the standard report menu items selected and placed, then
// every field of the old definition placed on the matching elements of the
// driving table or of a linked table, whose x-ref list it builds.
#include "designer/lists/each_elem.h"
#include "designer/import/import.h"
#include "designer/import/import_link.h"
#include "designer/import/import_state.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/rpt13_field.h"
#include "model/records/text_field.h"
#include "model/records/tplrec.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace designer {

namespace {

constexpr int records_dir = 0;
constexpr int mask_of_link = 20;   // characters of a linked-table field's mask

// The key record of the linked table read last: its name and length.
struct link_key {
    std::string element;
    int length = 0;
};

bool named_from(const elemrec &e, const std::string &start) { return text(e.name).starts_with(start); }

void place(elemrec &e, int row, int col)
{
    placement &p = e.place;
    p.page = 1;
    p.prompt_row = p.field_row = static_cast<std::uint8_t>(row);
    p.prompt_col = p.field_col = static_cast<std::uint8_t>(col);
    p.prompt_attr = p.field_attr = 1;
    p.area = area_data;
}

void import_menu_items()
{
    static constexpr std::array<std::string_view, 6> standard = {"Print", "Keys", "Align", "Devices", "Printers",
                                                                  "eXit"};
    int row = 7;
    each_elem(lst_no::menu_items, [&](elemrec &e) {
        if (text(e.table) != "menu") return;
        e.pflags &= ~PF_USED;
        if (std::find(standard.begin(), standard.end(), text(e.name)) == standard.end()) return;
        e.pflags |= PF_USED;
        placement &p = e.place;
        p.prompt_row = p.field_row = static_cast<std::uint8_t>(row);
        p.prompt_col = p.field_col = static_cast<std::uint8_t>(40 - static_cast<int>(text(e.prompt).size()) / 2);
        p.prompt_attr = p.field_attr = 5;
        row += 2;
    });
}

// The linked table's template read from record 1 up to its key record, or
// to its end when it marks none.
bool read_link_key(const std::string &table, link_key &key)
{
    const std::string path = dir_path((table + ".tpl").c_str(), records_dir);
    int fd = -1;
    if (openf(path.c_str(), 3, static_cast<int>(tplrec_size), &fd) < 0) {
        errmsg("Cannot open XRef TPL file %s", path.c_str());
        return false;
    }
    key = {};
    std::array<std::uint8_t, tplrec_size> b{};
    for (int r = 1; read_old_rec(fd, r, b); ++r) {
        tplrec t;
        if (decode(b, t) == nullptr && t.key) {
            key = {t.element, t.length};
            break;
        }
    }
    closef(fd);
    return true;
}

// A field of the driving table: its template record names the elements.
// False when the field import must stop.
bool import_main_field(int i, const rpt13_field &f, link_key &key)
{
    std::array<std::uint8_t, tplrec_size> b{};
    tplrec t;
    if (!read_old_rec(imp().tpl_fd, i, b) || decode(b, t) != nullptr) {
        errmsg("Element %s not found in selected table", f.element.c_str());
        return true;
    }
    if (!t.xref_table.empty() && !read_link_key(t.xref_table, key)) return false;
    // The old page header's rows come off the top; a field that stood in
    // them goes to the first row.
    const int row = std::max(1, f.row - imp().old.page_header);
    bool found = false;
    each_elem(lst_no::main_table, [&](elemrec &e) {
        if (!named_from(e, t.element)) return;
        found = true;
        e.prompt.fill('\0');
        set_text(e.mask, f.mask);
        e.pflags |= PF_USED;
        if (f.sub_total) e.pflags |= PF_SUB_TOTALS;
        if (f.grand_total) e.pflags |= PF_GRAND_TOTAL;
        if (f.dyn_range) e.pflags |= PF_DYN_RANGE;
        if (f.form_feed) {
            e.pflags |= PF_FORM_FEEDS;
            e.form_feeds = 1;
        }
        if (f.group > 0) {
            e.pflags |= PF_GROUP_FOOTER;
            e.group = static_cast<std::int16_t>(f.group);
        }
        place(e, row, f.col);
        if (!t.xref_table.empty()) import_link(e, t.xref_table, key.element, PF_XREF_UPDATE, 'U');
    });
    if (!found) errmsg("Element %s not found in selected table", t.element.c_str());
    return true;
}

// A field of a linked table, in the x-ref list built for that table.
void import_link_field(const rpt13_field &f, const link_key &key)
{
    int n = lst_no::first_xref;
    for (; n <= lst_no::last_xref; ++n) {
        const lst_node *head = lst_tab[n].head;
        if (head != nullptr && head->data != nullptr && text(static_cast<const elemrec *>(head->data)->table) == f.table)
            break;
    }
    if (n > lst_no::last_xref) {
        errmsg("XRef list error: list for %s not found", f.table.c_str());
        return;
    }
    std::string mask = f.mask.substr(0, mask_of_link);
    if (mask.starts_with('X') && key.length > 0) mask.assign(static_cast<std::size_t>(std::min(key.length, mask_of_link)), 'x');
    bool found = false;
    each_elem(n, [&](elemrec &e) {
        if (!named_from(e, f.element)) return;
        found = true;
        e.prompt.fill('\0');
        set_text(e.mask, mask);
        e.pflags |= PF_USED;
        // Page 1, as the driving table's fields: the painter shows no other.
        place(e, f.row, f.col);
    });
    if (!found) errmsg("Element %s not found in X-Ref table #%d", f.element.c_str(), n);
}

}

int open_xref_tpl()
{
    import_menu_items();
    const import_state &s = imp();
    link_key key;
    std::array<std::uint8_t, rpt13_reclen> b{};
    for (int i = 1; i < s.old_records; ++i) {
        rpt13_field f;
        if (!read_old_rec(s.old_fd, i, b)) break;
        if (decode(b, f) != nullptr) {
            errmsg("Cannot access import file %s", (s.old_name + ".rpt").c_str());
            break;
        }
        if (f.table == s.old.table) {
            if (!import_main_field(i, f, key)) {
                close_import();
                sel_lst(lst_no::main_table);
                return 0;
            }
        } else {
            import_link_field(f, key);
        }
    }
    close_import();
    sel_lst(lst_no::main_table);
    return 1;
}

}
