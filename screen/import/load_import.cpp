// The field import: every field of the old definition, in the order of its
// table's template, placed on the matching elements of the table with its
// processes; a linked table's display entries on the elements of its x-ref
// list.
#include "designer/import/import_link.h"
#include "designer/import/import_state.h"
#include "designer/lists/each_elem.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pargs.h"
#include "model/records/pflags.h"
#include "model/records/scr13_extra.h"
#include "model/records/scr13_field.h"
#include "model/records/text_field.h"
#include "model/records/tplrec.h"
#include "screen/import/scr_import.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <string>

namespace screen {

namespace {

constexpr int records_dir = 0;
constexpr int screens_dir = 1;
constexpr std::size_t longest_mask = 76;      // of a table field's 'X' mask
constexpr std::size_t longest_link_mask = 80; // of a display entry's

bool named_from(const elemrec &e, const std::string &start) { return text(e.name).starts_with(start); }

// A mask beginning with 'X' stands for 'x' repeated to the field's length.
std::string mask_of(const std::string &old, int length, std::size_t most)
{
    if (!old.starts_with('X') || length <= 0) return old;
    return std::string(std::min<std::size_t>(static_cast<std::size_t>(length), most), 'x');
}

// The '6' range's high value: as many nines as the mask has digit places
// before its point, built as text so that no count overflows a number.
std::string nines(const std::string &mask)
{
    const std::string whole = mask.substr(0, mask.find('.'));
    const auto n = static_cast<std::size_t>(std::count_if(whole.begin(), whole.end(), [](char c) { return c == '9' || c == 'Z'; }));
    return n == 0 ? "0" : std::string(n, '9');
}

bool read_tpl(int fd, int n, tplrec &t)
{
    std::array<std::uint8_t, tplrec_size> b{};
    return designer::read_old_rec(fd, n, b) && decode(b, t) == nullptr;
}

// The name of the first template record marked as the table's key.
std::string key_element()
{
    tplrec t;
    for (int r = 1; r < scr_imp().tpl_count; ++r)
        if (read_tpl(scr_imp().tpl_fd, r, t) && t.key) return t.element;
    return "";
}

void set_place(placement &p, int screen, int prompt_row, int prompt_col, int prompt_attr, bool below, int field_col,
               int field_attr)
{
    p.page = static_cast<std::uint8_t>(screen);
    p.prompt_row = static_cast<std::uint8_t>(prompt_row);
    p.prompt_col = static_cast<std::uint8_t>(prompt_col);
    p.prompt_attr = static_cast<std::uint8_t>(prompt_attr);
    p.field_row = static_cast<std::uint8_t>(prompt_row + (below ? 1 : 0));
    p.field_col = static_cast<std::uint8_t>(field_col);
    p.field_attr = static_cast<std::uint8_t>(field_attr);
}

// The processes of the old codes on one element.
void set_processes(elemrec &e, const scr13_field &f, const tplrec &t, const scr13_extra &x)
{
    pargs p = get_pargs(e);
    e.pflags = 0;
    if (f.selected) e.pflags |= PF_USED;
    if (f.protect) e.pflags |= PF_PROTECTED;
    if (f.has('3')) {
        set_text(p.range_low, f.low);
        set_text(p.range_high, f.high);
        e.pflags |= PF_RANGE;
    }
    if (f.has('6')) {
        if (!f.has('3')) {
            set_text(p.range_high, nines(f.mask));
            e.pflags |= PF_RANGE;
        }
        if (!f.has('3') || text(p.range_low).starts_with('-')) set_text(p.range_low, "0");
    }
    if (f.has('7')) {
        set_text(p.values, "Y,N");
        e.pflags |= PF_SPACE;
    }
    if (f.has('8')) {
        set_text(e.copy_table, x.copy_table);
        set_text(e.copy_elem, x.copy_elem);
        if (x.copy_table != "comp") e.pflags |= PF_COPY;
    }
    if (f.has('9') || f.has('A')) {
        set_text(p.default_value, x.value.substr(0, 30));
        e.pflags |= f.has('9') ? PF_SET : 0;
        e.pflags |= f.has('A') ? PF_INCREMENT : 0;
    }
    put_pargs(e, p);
    if (!f.has('4') || t.xref_table.empty()) return;
    // The link's bits only once its list is built: a missing table leaves
    // the field without a link or a popup.
    const std::string key = key_element();
    designer::import_link(e, t.xref_table, key, PF_XREF_INPUT, 'I');
    if (e.xref_list == 0) return;
    e.pflags |= PF_XREF_INPUT;
    set_text(e.copy_table, t.xref_table);
    set_text(e.copy_elem, key);
    set_text(e.line_items, "1 ");
    if (!f.popup.empty()) {
        p = get_pargs(e);
        set_text(p.popup, f.popup);
        put_pargs(e, p);
        e.popup_row = static_cast<std::int16_t>(f.popup_row);
        e.popup_col = static_cast<std::int16_t>(f.popup_col);
        e.popup_width = e.popup_height = e.popup_attr = 1;
        e.pflags |= PF_POPUP;
    }
}

void place_elem(const scr13_field &f, const tplrec &t, const std::string &mask, const scr13_extra &x)
{
    bool found = false;
    designer::each_elem(lst_no::main_table, [&](elemrec &e) {
        if (!named_from(e, t.element)) return;
        found = true;
        set_text(e.prompt, f.no_prompt ? std::string() : f.prompt);
        set_text(e.mask, mask);
        set_place(e.place, f.screen, f.prompt_row, f.prompt_col, f.prompt_attr, f.below, f.field_col, f.field_attr);
        e.order = static_cast<std::int16_t>(f.order);
        set_processes(e, f, t, x);
    });
    sel_lst(lst_no::main_table);
    if (!found) errmsg("Element %s not found in selected table", t.element.c_str());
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

void place_xref_elem(const scr13_field &f, const tplrec &t)
{
    if (t.xref_table.empty()) return;
    const int n = xref_list_of(t.xref_table);
    if (n == 0) {
        errmsg("XRef list error: list for %s not found", t.xref_table.c_str());
        return;
    }
    const std::string path = dir_path((t.xref_table + ".tpl").c_str(), records_dir);
    int fd = -1;
    if (openf(path.c_str(), 3, static_cast<int>(tplrec_size), &fd) < 0) {
        errmsg("Cannot open XRef TPL file %s", path.c_str());
        return;
    }
    for (const scr13_xref &x : f.xref) {
        if (x.tpl_record == 0) continue;
        tplrec lt;
        if (!read_tpl(fd, x.tpl_record, lt)) {
            errmsg("Element %s not found in X-Ref table #%d", std::to_string(x.tpl_record).c_str(), n);
            continue;
        }
        const std::string mask = mask_of(x.mask, lt.length, longest_link_mask);
        const std::string prompt = x.prompt_source == '1' ? "" : x.prompt_source == '2' ? lt.prompt : lt.element;
        bool found = false;
        designer::each_elem(n, [&](elemrec &e) {
            if (!named_from(e, lt.element)) return;
            found = true;
            set_place(e.place, f.screen, x.prompt_row, x.prompt_col, x.prompt_attr, x.below, x.field_col, x.field_attr);
            set_text(e.mask, mask);
            set_text(e.prompt, prompt);
            e.pflags = PF_USED;
        });
        if (!found) errmsg("Element %s not found in X-Ref table #%d", lt.element.c_str(), n);
    }
    closef(fd);
}

// The extra block of field i, the next one after the field records.
scr13_extra read_extra(int at, int i)
{
    scr13_extra x;
    std::array<std::uint8_t, scr13_reclen> b{};
    if (designer::read_old_rec(scr_imp().old_fd, at, b)) decode(b, x);
    if (x.field != i) errmsg("Extra block out of sync %d-%d", x.field, i);
    return x;
}

}

void load_import()
{
    const scr_import_state &s = scr_imp();
    const std::string file = dir_path((s.old_name + ".scr").c_str(), screens_dir);
    int extra_at = s.tpl_count;
    std::array<std::uint8_t, scr13_reclen> b{};
    for (int i = 1; i < s.tpl_count; ++i) {
        // An old file that ends before its template's last field ends the import.
        if (!designer::read_old_rec(s.old_fd, i, b)) {
            errmsg("Cannot access import file %s", file.c_str());
            break;
        }
        scr13_field f;
        const char *fault = decode(b, f);
        const bool extra = f.has('8') || f.has('9') || f.has('A');
        scr13_extra x;
        if (extra) x = read_extra(extra_at++, i);
        tplrec t;
        if (fault != nullptr || !read_tpl(s.tpl_fd, i, t)) {
            errmsg("Cannot access import file %s", file.c_str());
            continue;
        }
        place_elem(f, t, mask_of(f.mask, t.length, longest_mask), x);
        if (f.has('4')) place_xref_elem(f, t);
    }
    close_scr_import();
    sel_lst(lst_no::main_table);
}

}
