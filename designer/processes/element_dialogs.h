// The element process dialogs the process menus run: each edits one field of
// the element record or sets one process bit, after the combination rules.
#pragma once
#include "model/records/elemrec.h"

#include <cstdint>
#include <string>

namespace designer {

void set_prompt(elemrec &e);     // Description
void set_mask(elemrec &e);       // display Mask
void set_fkey(elemrec &e);       // menu items: Function key
void set_abbrev(elemrec &e);     // menu items: Key Abbreviation
void set_userfn(elemrec &e);     // User function
void set_join(elemrec &e);       // set Join, in an x-ref list
// X-ref link of the given link bit: made, re-entered or deleted.
void set_xref_link(elemrec &e, std::uint32_t bits);

// 1 when a user function name can stand in generated C source.
bool c_identifier(const std::string &name);
// "Edit this file ? " and, on Yes, the editor on the function's source.
void offer_edit(const elemrec &e);
// The configured editor on name + extension in the source directory; the
// current directory is the same afterwards.
void run_editor(const std::string &name, const char *extension);

}
