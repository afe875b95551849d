// The in-memory dictionary of an open definition: one node per table in use
// ("comp" first), its elements, and the tokens of each compute and condition.
#pragma once

#include <cstdint>

namespace designer {

struct tokennode {
    char kind;
    std::int16_t col;
    std::int16_t row;
    std::int32_t ident;
    char text[32];
    char xref_name[11];
    char link_name[16];
    std::int16_t occurrence;
    std::int16_t index;
    std::int16_t list_no;
    std::int16_t subtype;
    tokennode *next;
};

struct elemnode {
    char name[42];
    char xref_name[11];
    char link_name[16];
    char type_class;
    char subtype;
    std::int16_t occurrence;
    std::int16_t index;
    std::int32_t ident;
    std::int16_t list_no;
    elemnode *next;
    tokennode *tokens;
};

struct tblnode {
    char name[11];
    char xref_name[11];
    char link_name[16];
    std::int16_t list_no;
    std::int16_t n_alpha;
    std::int16_t n_numeric;
    std::int16_t n_date;
    tblnode *next;
    elemnode *elems;
};

// The open definition's chain; empty while none is open.
extern tblnode *dict;

// The count of a type class ('A', 'N', 'D'); null for any other class.
std::int16_t *class_count(tblnode &t, char type_class);

tblnode *add_table_node(tblnode *&chain, const char *name, const char *link_name, const char *xref_name,
                        int list_no);
elemnode *add_elem_node(tblnode *chain, const char *name, int occurrence, char subtype, char type_class,
                        std::int32_t ident, int list_no, int index);
elemnode *find_elem_node(tblnode *t, const char *table_name, const char *name, int index, int list_no);
void remove_last_elem(tblnode *t);
void delete_table_node(int list_no);
void free_dict();
void renumber_dict(int old_no, int new_no);

// What the picker hands on: the table node, the element taken, the caller's node
// and the type class asked for.
using take_fn = void (*)(tblnode *t, elemnode *e, void *node, char type_class);
int pick_elem(tblnode *chain, char type_class, int help, take_fn take, void *node);

}
