/*
 * Stores computes and conditions as fixed-size records and rebuilds their dictionary nodes from
 * them. Record 0 carries the next free record number; after it, each header is followed directly
 * by its tokens. Saving walks the dictionary and writes a whole new file. Loading either scans for
 * one kind of header or hands computes one at a time to the list generator. co_next_free bounds
 * every such scan, so open_co or saved_co must have set it first.
 */
#include "designer/computes/co_file.h"
#include "designer/definition/def_file.h"
#include "designer/exprs/expr_state.h"
#include "designer/lists/generators.h"
#include "runtime/platform/whole_file.h"
#include "model/records/corec.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace designer {

// One past the last record in use; 1 means that nothing but record 0 is there.
int co_next_free = 1;

namespace {

using record = std::array<std::uint8_t, corec_size>;

co_keep_fn keep_fn = nullptr;

// Cuts the text to leave room for a terminator and zeroes the rest of the array.
template <std::size_t N>
void put_name(char (&to)[N], std::string_view s)
{
    const auto n = std::min(s.size(), N - 1);
    std::memcpy(to, s.data(), n);
    std::memset(to + n, 0, N - n);
}

void write_next_free(int handle, int n)
{
    // The count travels in the kind field of an otherwise empty record.
    corec r{};
    r.kind = static_cast<std::int16_t>(n);
    record b{};
    encode(r, b);
    put_rec(handle, 0, b.data());
}

corec read_rec(int handle, int n)
{
    record b{};
    get_rec(handle, n, b.data());
    corec r{};
    decode(b, r);
    return r;
}

int count_tokens(const elemnode &e)
{
    int n = 0;
    for (const tokennode *t = e.tokens; t; t = t->next) ++n;
    return n;
}

corec header_of(const tblnode &t, const elemnode &e, int tokens)
{
    corec r{};
    const bool cond = e.type_class == 'c';
    r.kind = static_cast<std::int16_t>(cond ? co_kind::cond_header : co_kind::comp_header);
    r.tokens = static_cast<std::int16_t>(tokens);
    set_text(r.table, t.name);
    set_text(r.name, e.name);
    r.type = static_cast<std::uint8_t>(e.type_class);
    set_text(r.xref_name, e.xref_name);
    set_text(r.link_name, e.link_name);
    r.occurrence = e.occurrence;
    r.index = e.index;
    // Going through unsigned char keeps a character above 127 from turning into a negative number.
    r.subtype = static_cast<std::int16_t>(static_cast<unsigned char>(e.subtype));
    r.ident = e.ident;
    r.list_no = e.list_no;
    return r;
}

corec token_of(const elemnode &e, const tokennode &k)
{
    corec r{};
    r.kind = static_cast<std::int16_t>(e.type_class == 'c' ? co_kind::cond_token : co_kind::comp_token);
    r.type = static_cast<std::uint8_t>(k.kind);
    r.subtype = k.subtype;
    set_text(r.text, k.text);
    set_text(r.link_name, std::string_view(k.link_name).substr(0, 10));
    set_text(r.xref_name, std::string_view(k.xref_name).substr(0, 10));
    r.occurrence = k.occurrence;
    r.index = k.index;
    r.ident = k.ident;
    r.list_no = k.list_no;
    // "CUST.NAME" is split into table part "CUST" and field part "NAME", the latter cut to ten
    // characters. Without a dot the whole text goes to the table part and the field part stays
    // empty.
    if (k.kind == 3 || k.kind == 5) {
        const std::string_view text(k.text);
        const auto dot = text.find('.');
        set_text(r.table_part, text.substr(0, dot));
        if (dot != std::string_view::npos) set_text(r.field_part, text.substr(dot + 1, 10));
    }
    return r;
}

// The prompt stands from byte 118 of the header, 30 characters: its 31st byte
// would be the occurrence's at 148.
constexpr std::size_t prompt_at = 118 - 107;

// Must run after header_of, because it replaces the subtype set there with the list item's type.
// The mask takes the text field, which a header does not use otherwise.
void copy_item(const elemrec &item, corec &h)
{
    std::copy_n(item.mask.begin(), h.text.size() - 1, h.text.begin());
    h.text.back() = '\0';
    std::copy_n(item.prompt.begin(), 30, h.table_part.begin() + prompt_at);
    const placement &p = item.place;
    h.place = {p.page, p.prompt_row, p.prompt_col, p.prompt_attr, p.field_row, p.field_col, p.field_attr};
    h.order = item.order;
    h.subtype = static_cast<std::int16_t>(static_cast<unsigned char>(item.type));
    h.place11 = p.area;
    h.pflags = item.pflags;
}

// State of the compute reader between calls. The item is reused, so a returned pointer shows the
// newest compute and not an earlier one.
int reader_fd = -1;
int reader_at = 1;
elemrec reader_item{};

// n comes in as the header's record number and goes out as that of the last token taken. A header
// at 5 with three tokens reads 6, 7 and 8 and leaves n at 8, ready for the caller to step on.
void read_tokens(int handle, int &n, const corec &h, elemnode *e, int token_kind)
{
    expr_state s;
    init_expr(s, dict, e, token_kind == co_kind::cond_token ? 1 : 2);
    // A header claims its tokens; a record of another kind ends them early.
    for (int k = 0; k < h.tokens && n + 1 < co_next_free; ++k) {
        const corec r = read_rec(handle, n + 1);
        // The record was read ahead without moving n, so a header found here is still met by the
        // caller's scan.
        if (r.kind != token_kind) break;
        ++n;
        const std::string tok_text(text(r.text));
        const std::string link(text(r.link_name)), xref(text(r.xref_name));
        token_values v;
        v.occurrence = r.occurrence;
        v.index = r.index;
        v.subtype = r.subtype;
        v.kind = r.type;
        // These pointers refer to strings that end with this pass of the loop.
        v.text = tok_text.c_str();
        v.ident = r.ident;
        v.link_name = link.c_str();
        v.xref_name = xref.c_str();
        v.list_no = r.list_no;
        add_token(s, v);
    }
}

elemnode *node_of(const corec &h, bool cond)
{
    const std::string name(text(h.name));
    const char type_class = cond ? 'c' : static_cast<char>(h.type);
    // Worked out from the type, since a compute header's stored subtype holds the list item's type
    // instead.
    const char subtype = cond ? 'c' : static_cast<char>(h.type == 'D' ? 'Y' : 'N');
    // A condition returns to the list it was stored with; a compute always goes to the computes
    // list.
    elemnode *e = add_elem_node(dict, name.c_str(), h.occurrence, subtype, type_class, h.ident,
                                cond ? h.list_no : lst_no::computes, h.index);
    if (e) {
        put_name(e->xref_name, text(h.xref_name));
        put_name(e->link_name, text(h.link_name));
    }
    return e;
}

// The list-19 generator's reader: the next compute header, its node made.
const elemrec *next_compute()
{
    while (reader_fd >= 0 && reader_at < co_next_free) {
        int n = reader_at;
        const corec h = read_rec(reader_fd, n);
        if (h.kind != co_kind::comp_header) {
            // Steps over condition headers and tokens, which share the file with the computes.
            reader_at = n + 1;
            continue;
        }
        elemnode *e = node_of(h, false);
        // A node that cannot be made ends the reading in the same way as the end of the file.
        if (!e) break;
        read_tokens(reader_fd, n, h, e, co_kind::comp_token);
        reader_at = n + 1;
        reader_item = elemrec{};
        set_text(reader_item.name, e->name);
        std::copy_n(h.table_part.begin() + prompt_at, 30, reader_item.prompt.begin());
        std::copy_n(h.text.begin(), h.text.size() - 1, reader_item.mask.begin());
        // The counterpart of copy_item, which put the item's type into this field.
        reader_item.type = static_cast<char>(h.subtype);
        reader_item.occurrence = h.occurrence;
        reader_item.order = h.order;
        placement &p = reader_item.place;
        p.page = static_cast<std::uint8_t>(h.place[0]);
        p.prompt_row = static_cast<std::uint8_t>(h.place[1]);
        p.prompt_col = static_cast<std::uint8_t>(h.place[2]);
        p.prompt_attr = static_cast<std::uint8_t>(h.place[3]);
        p.field_row = static_cast<std::uint8_t>(h.place[4]);
        p.field_col = static_cast<std::uint8_t>(h.place[5]);
        p.field_attr = static_cast<std::uint8_t>(h.place[6]);
        p.area = static_cast<std::int8_t>(h.place11);
        reader_item.pflags = h.pflags;
        return &reader_item;
    }
    // Rewinds before reporting the end, so the computes can be generated again from the first.
    reader_at = 1;
    return nullptr;
}

}

// Matches by name alone and returns the first hit, or null when the compute has no row in the
// list.
const elemrec *comp_list_item(const elemnode &e)
{
    for (const lst_node *n = lst_tab[lst_no::computes].head; n; n = n->next) {
        const auto *item = static_cast<const elemrec *>(n->data);
        if (item && text(item->name) == e.name) return item;
    }
    return nullptr;
}

bool co_table(const tblnode &t) { return std::strcmp(t.name, "comp") == 0 || std::strcmp(t.name, "cond") == 0; }

// Decides what a save keeps: an element without tokens, or a compute without a list row, is left
// out. With no filter set, all others are stored.
bool co_stores(const elemnode &e)
{
    if (count_tokens(e) == 0) return false;
    if (e.type_class != 'c' && comp_list_item(e) == nullptr) return false;
    return !keep_fn || keep_fn(e);
}

void load_computes(int handle)
{
    // Nothing is read yet; the records are fetched as next_compute is called, so the handle has to
    // stay open until then.
    reader_fd = handle;
    reader_at = 1;
    set_comp_reader(next_compute);
}

void set_co_keep(co_keep_fn keep) { keep_fn = keep; }

std::string co_path(const char *name) { return def_dir_path(std::string(name) + ".co"); }

int open_co(const char *name, int *handle)
{
    const std::string path = co_path(name);
    if (openf(path.c_str(), 1, static_cast<int>(corec_size), handle) >= 0) {
        // A broken count never lets records be read from before the first or
        // after the last that the file holds.
        const long records = sizef(*handle) / static_cast<long>(corec_size);
        co_next_free = records > 0 ? read_rec(*handle, 0).kind : 1;
        // With five records in the file, a count of 9 becomes 5 and a count of 0 becomes 1. An
        // empty file also gives 1.
        co_next_free = static_cast<int>(std::clamp<long>(co_next_free, 1, std::max(records, 1L)));
        return *handle;
    }
    // Reached when the file could not be opened as it is; on success the new file gets a record 0
    // that says it is empty.
    if (openf(path.c_str(), 2, static_cast<int>(corec_size), handle) < 0) return *handle;
    co_next_free = 1;
    write_next_free(*handle, 1);
    return *handle;
}

int write_co(platform::whole_file &out)
{
    auto put = [&out](int n, const corec &r) {
        record b{};
        encode(r, b);
        out.put(static_cast<std::int64_t>(n) * corec_size, b.data(), b.size());
    };
    int n = 1;
    for (const tblnode *t = dict; t; t = t->next) {
        if (!co_table(*t)) continue;
        for (const elemnode *e = t->elems; e; e = e->next) {
            if (!co_stores(*e)) continue;
            corec h = header_of(*t, *e, count_tokens(*e));
            // The row exists: co_stores has already turned away computes without one.
            if (e->type_class != 'c') copy_item(*comp_list_item(*e), h);
            put(n++, h);
            for (const tokennode *k = e->tokens; k; k = k->next) put(n++, token_of(*e, *k));
        }
    }
    // Written last because the count is known only now. A condition with two tokens and a compute
    // with one fill records 1 to 5, so record 0 gets 6.
    corec first{};
    first.kind = static_cast<std::int16_t>(n);
    put(0, first);
    return n;
}

void saved_co(const char *name, int *handle, int next_free)
{
    co_next_free = next_free;
    // The open computes file is the new one from here on.
    if (*handle >= 0) {
        // An open handle still refers to the file from before the save, so it is closed and the
        // path opened again. A handle that was not open stays that way.
        closef(*handle);
        *handle = -1;
        openf(co_path(name).c_str(), 1, static_cast<int>(corec_size), handle);
    }
}

bool save_co(const char *name, int *handle)
{
    const std::string path = co_path(name);
    platform::whole_file out(path);
    const int next_free = write_co(out);
    // On failure co_next_free and the open handle remain untouched and go on describing the
    // earlier file.
    if (!out.commit()) {
        errmsg(msg_not_saved, file_part(path.c_str()));
        return false;
    }
    saved_co(name, handle, next_free);
    return true;
}

int load_co_nodes(int handle, int header_kind)
{
    const bool cond = header_kind == co_kind::cond_header;
    int made = 0;
    for (int n = 1; n < co_next_free; ++n) {
        const corec h = read_rec(handle, n);
        if (h.kind != header_kind) continue;
        elemnode *e = node_of(h, cond);
        // Stops at the first node that cannot be made and reports those finished so far.
        if (!e) return made;
        ++made;
        // Relies on each token kind being numbered one above its header kind. n is moved past the
        // tokens, so the loop goes on at the next header.
        read_tokens(handle, n, h, e, header_kind + 1);
    }
    return made;
}

}
