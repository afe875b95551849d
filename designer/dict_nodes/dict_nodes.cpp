// Building, searching and freeing the open definition's dictionary chain.
#include "designer/dict_nodes/dict_nodes.h"
#include "model/records/lst_no.h"
#include "wexlo.h"

#include <cstdlib>
#include <cstring>

namespace designer {

// Head of a singly linked chain in which each table owns its elements and each element its tokens,
// so freeing works from the tokens outward.
tblnode *dict = nullptr;

namespace {

// Names are kept terminated within their fields; a longer name is cut.
template <std::size_t N>
void put_name(char (&to)[N], const char *from)
{
    // strncpy leaves a text that fills the count unterminated, so the last byte is set by hand: of
    // a name for tblnode's name[11] at most 10 characters are kept. A null source gives an empty
    // name.
    std::strncpy(to, from ? from : "", N - 1);
    to[N - 1] = '\0';
}

template <class T>
T *new_node()
{
    // The callers fill in only names and numbers, so the links and counts rely on xalloc handing
    // out zeroed memory. T must stay plain data, because nodes are released with free and no
    // destructor runs.
    return static_cast<T *>(xalloc(sizeof(T)));
}

void free_tokens(tokennode *t)
{
    while (t) {
        tokennode *next = t->next;
        std::free(t);
        t = next;
    }
}

void free_elems(elemnode *e)
{
    while (e) {
        // The link is saved first because e is gone after free; the tokens go before it, as e
        // holds the pointer to them.
        elemnode *next = e->next;
        free_tokens(e->tokens);
        std::free(e);
        e = next;
    }
}

tblnode *table_of(tblnode *chain, int list_no)
{
    for (tblnode *t = chain; t; t = t->next)
        if (t->list_no == list_no) return t;
    return nullptr;
}

}

// Hands out the address of the counter, so that adding or removing an element changes the table's
// count in place.
std::int16_t *class_count(tblnode &t, char type_class)
{
    switch (type_class) {
    case 'A': return &t.n_alpha;
    case 'N': return &t.n_numeric;
    case 'D': return &t.n_date;
    default: return nullptr;
    }
}

tblnode *add_table_node(tblnode *&chain, const char *name, const char *link_name, const char *xref_name,
                        int list_no)
{
    // A list number stands for one table in the chain: a second call with the same number returns
    // the existing node and ignores the names passed.
    if (tblnode *t = table_of(chain, list_no)) return t;
    tblnode *t = new_node<tblnode>();
    put_name(t->name, name);
    put_name(t->link_name, link_name);
    put_name(t->xref_name, xref_name);
    t->list_no = static_cast<std::int16_t>(list_no);
    tblnode **end = &chain;
    while (*end) end = &(*end)->next;
    *end = t;
    return t;
}

elemnode *add_elem_node(tblnode *chain, const char *name, int occurrence, char subtype, char type_class,
                        std::int32_t ident, int list_no, int index)
{
    // Subtype 'c' files the element under the computes table whatever list_no says, while the node
    // itself keeps the list_no passed in.
    tblnode *t = table_of(chain, subtype == 'c' ? lst_no::computes : list_no);
    if (!t) {
        errmsg("No File Node - Cannot Add Field");
        return nullptr;
    }
    if (std::int16_t *count = class_count(*t, type_class)) ++*count;
    // One walk looks for an element with the same name, occurrence, index and list, and also finds
    // the tail link. A match is reported, and the new node is still appended.
    elemnode **end = &t->elems;
    for (; *end; end = &(*end)->next) {
        const elemnode &e = **end;
        if (std::strncmp(e.name, name, sizeof e.name - 1) == 0 && e.occurrence == occurrence &&
            e.index == index && e.list_no == list_no)
            errmsg("Error : Attempted to Re-Create Condition for %s", name);
    }
    elemnode *e = new_node<elemnode>();
    put_name(e->name, name);
    put_name(e->xref_name, "FLINK");
    put_name(e->link_name, "ELINK");
    e->type_class = type_class;
    e->subtype = subtype;
    e->occurrence = static_cast<std::int16_t>(occurrence);
    e->index = static_cast<std::int16_t>(index);
    e->ident = ident;
    e->list_no = static_cast<std::int16_t>(list_no);
    *end = e;
    return e;
}

elemnode *find_elem_node(tblnode *t, const char *table_name, const char *name, int index, int list_no)
{
    if (!t) return nullptr;
    bool named = false;
    for (tblnode *n = dict; n && !named; n = n->next)
        named = std::strncmp(n->name, table_name, sizeof n->name - 1) == 0;
    // table_name only has to occur somewhere in the open chain; the search that follows runs over
    // t's elements.
    if (!named) return nullptr;
    for (elemnode *e = t->elems; e; e = e->next)
        if (std::strncmp(e->name, name, sizeof e->name - 1) == 0 && e->index == index && e->list_no == list_no)
            return e;
    return nullptr;
}

void remove_last_elem(tblnode *t)
{
    if (!t || !t->elems) return;
    // Stops on the link that points to the final element, either t->elems or a next field, so the
    // link can still be cleared once the node is freed. The final element's next is null, so
    // free_elems releases just that one.
    elemnode **last = &t->elems;
    while ((*last)->next) last = &(*last)->next;
    if (std::int16_t *count = class_count(*t, (*last)->type_class))
        if (*count > 0) --*count;
    free_elems(*last);
    *last = nullptr;
}

void delete_table_node(int list_no)
{
    if (list_no == lst_no::computes) return;
    for (tblnode **p = &dict; *p; p = &(*p)->next) {
        if ((*p)->list_no != list_no) continue;
        tblnode *t = *p;
        *p = t->next;
        free_elems(t->elems);
        std::free(t);
        return;
    }
}

void free_dict()
{
    while (dict) {
        tblnode *next = dict->next;
        free_elems(dict->elems);
        std::free(dict);
        dict = next;
    }
}

void renumber_dict(int old_no, int new_no)
{
    const auto to = static_cast<std::int16_t>(new_no);
    for (tblnode *t = dict; t; t = t->next) {
        if (t->list_no == old_no) t->list_no = to;
        for (elemnode *e = t->elems; e; e = e->next) {
            if (e->list_no == old_no) e->list_no = to;
            // Tokens carry a list number of their own, which may differ from their element's, so
            // they are checked one by one.
            for (tokennode *k = e->tokens; k; k = k->next)
                if (k->list_no == old_no) k->list_no = to;
        }
    }
}

}
