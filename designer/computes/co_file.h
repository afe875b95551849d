// The computes file "<definition>.co": the conditions and computes of a
// definition, each a header record followed by one record per token.
#pragma once

#include "designer/dict_nodes/dict_nodes.h"

#include <string>

namespace platform { class whole_file; }
struct elemrec;

namespace designer {

// The next free record of the open computes file: the creation number of a
// new condition or compute.
extern int co_next_free;

// Opens the definition's computes file, creating it with next free 1 when
// missing; the handle (negative when it cannot be made).
int open_co(const char *name, int *handle);

// Whether a condition with tokens still belongs to the definition (a compute
// needs its list-19 item, whose values its header takes); the default keeps
// every condition.
using co_keep_fn = bool (*)(const elemnode &node);
void set_co_keep(co_keep_fn keep);

// The tables of the dictionary that hold the computes and the conditions.
bool co_table(const tblnode &t);
// Whether the computes file keeps a node of those tables: one with tokens, a
// compute only with its list-19 item, and what the keep function keeps.
bool co_stores(const elemnode &e);
// The list-19 item of a compute; null once it has gone from the definition.
const elemrec *comp_list_item(const elemnode &e);

// Writes the computes file of name whole from the "comp" (and "cond") table
// nodes, in the old one's place; an open *handle is opened again on the new
// file. False after the message, with the old file as it was.
bool save_co(const char *name, int *handle);
// The same in two steps, for a save of several files: the records into out,
// the next free record number the result; and once out is in place, the
// open computes file is the new one.
int write_co(platform::whole_file &out);
void saved_co(const char *name, int *handle, int next_free);
// The computes file of a definition name, in the definition directory.
std::string co_path(const char *name);

// Makes the list-19 generator read the computes of this file: each one its
// node with its tokens and its item.
void load_computes(int handle);

// Reads the headers of one kind (conditions or computes) with their tokens
// into the "comp" node; the number of nodes made.
int load_co_nodes(int handle, int header_kind);
inline int load_conds(int handle) { return load_co_nodes(handle, 0); }

}
