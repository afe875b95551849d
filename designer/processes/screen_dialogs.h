// The process dialogs that only the screen and batch designers' menus offer.
#pragma once
#include "designer/dict_nodes/dict_nodes.h"
#include "model/records/elemrec.h"

namespace designer {

void set_protect(elemrec &e);   // proTected field
void set_wrap(elemrec &e);      // overflow Wrap
// Conditional: the condition editor on the element, `title` on its window
// ("Accept Input"; the batch designer's "Process Field").
void set_cond(elemrec &e, const char *title);
void set_copy(elemrec &e);      // Field copy
// The element picker's callback: the picked element becomes e's copy source.
void take_copy_source(tblnode *t, elemnode *n, void *record, char type_class);
// 1 after "Duplicate Key Assignment" when two menu items share a function key.
int dup_fkey();
// Link Types: Input or Update, then the x-ref link of that kind.
void set_link_type(elemrec &e);

}
