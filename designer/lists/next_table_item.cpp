// List 0 and the x-ref lists: one item per element of the table file, one per
// occurrence of a repeated element.
#include "designer/lists/generators.h"
#include "model/kind/designer_kind.h"
#include "designer/dictionary/table_file.h"
#include "designer/dictionary/type_table.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/elemrec.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <cstdio>
#include <string>

namespace designer {

namespace {

struct table_state {
    table_source src;
    int count = -1;          // from record 0; -1 until it is read
    int record = 0;          // the table record in hand
    int occurrences = 0;
    int occurrence = 0;      // the last one given out
    int seg_keys = 0;        // "SegKey%d" numbers given out
    tblrec rec{};
};

table_state st;

void reset() { st = table_state{st.src}; }

// A plain element is in the dictionary tree of its list's table, once per
// line item of the list's link.
void add_nodes(const elemrec &e)
{
    const int list = cur_lst;
    bool has_node = false;
    for (const tblnode *t = dict; t != nullptr; t = t->next) has_node = has_node || t->list_no == list;
    if (!has_node || list < 0 || list >= lst_no::count) return;
    const std::string name(text(e.name));
    const int items = def_hdr.line_items[static_cast<std::size_t>(list)];
    const char cls = type_class(e.type);
    if (items <= 1) {
        add_elem_node(dict, name.c_str(), e.occurrence, e.type, cls, e.element_id[0], list, 0);
        return;
    }
    for (int i = 1; i <= items; ++i)
        add_elem_node(dict, name.c_str(), e.occurrence, e.type, cls, e.element_id[0], list, i);
}

// The next table record whose element the dictionary holds; false after the last.
bool next_record()
{
    if (st.count < 0) st.count = read_tbl_head(st.src.handle).count;
    while (st.record < st.count) {
        ++st.record;
        st.rec = read_tblrec(st.src.handle, st.record);
        if (!find_elt(st.rec.element_id[0])) continue;
        st.occurrences = st.rec.occurrences > 1 ? st.rec.occurrences : 1;
        st.occurrence = 0;
        return true;
    }
    return false;
}

}

void set_table_source(const table_source &src)
{
    st = table_state{};
    st.src = src;
}

void *next_table_item()
{
    if (st.src.handle < 0) return nullptr;
    if (st.count < 0 || st.occurrence >= st.occurrences) {
        if (!next_record()) {
            reset();
            return nullptr;
        }
    }
    ++st.occurrence;
    elemrec *e = new_item(cur_lst);
    e->xref_list = 0;
    e->work_bits = 0;
    e->place.area = area_data;
    e->occurrence = static_cast<std::int16_t>(st.occurrences > 1 ? st.occurrence : 0);
    set_text(e->line_items, "1");
    set_text(e->table, st.src.table);
    set_text(e->prompt, text(st.rec.prompt));
    set_text(e->mask, text(elt_buf.elemask));
    if (kind().table_extra_lines) {
        e->start_range = new_extra_line(extra_line_names[0]);
        e->end_range = new_extra_line(extra_line_names[1]);
        e->sub_total = new_extra_line(extra_line_names[2]);
        e->grand_total = new_extra_line(extra_line_names[3]);
    }
    if (st.rec.segments > '0') {
        e->segmented = 1;
        e->order = order_segmented_key;
        char name[24];
        std::snprintf(name, sizeof name, "SegKey%d", ++st.seg_keys);
        set_text(e->name, name);
        e->type = 'S';
    } else {
        e->segmented = 0;
        e->order = order_table;
        e->type = elt_buf.eletype;
        set_text(e->name, text(elt_buf.elename));
    }
    e->element_id = st.rec.element_id;
    e->key_type = st.rec.key_type;
    if (e->segmented == 0) add_nodes(*e);
    return e;
}

}
