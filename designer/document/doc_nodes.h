// The computes and conditions as the document walks them: the nodes the
// computes file keeps, and a node's tokens one per line.
#pragma once
#include "designer/computes/co_file.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/document/doc_lines.h"

#include <string>

struct elemrec;

namespace designer {

// Calls f for every node of the computes' tables that the computes file
// keeps, computes or conditions; how many there were.
template <typename F>
int each_doc_node(bool computes, F f)
{
    int n = 0;
    for (const tblnode *t = dict; t; t = t->next) {
        if (!co_table(*t)) continue;
        for (const elemnode *e = t->elems; e; e = e->next)
            if ((e->type_class != 'c') == computes && co_stores(*e)) {
                f(*e);
                ++n;
            }
    }
    return n;
}

// The node's tokens from column col, each on a line of its own of section
// kind, written by put (which breaks the page where its section does).
void doc_tokens(int kind, const elemnode &e, int col = 11,
                void (*put)(int kind, int col, const std::string &s) = doc_line);

// The computations section under "Computation Details": each compute the
// computes file keeps, from its list-19 item, with the lines `more` adds for
// the item before its tokens; `none` when there is no compute.
void doc_compute_section(const char *none, void (*more)(const elemrec &item) = nullptr);
// One paragraph of a conditions section: a rule, head at column 1, "If" at
// column 8, the tokens, tail at column 8.
void doc_condition_paragraph(const elemnode &e, const std::string &head, const std::string &tail);
// The end of a section of kind: its closing rule, or `none` when it printed
// nothing; the page is printed.
void doc_section_end(int kind, int printed, const char *none);

}
