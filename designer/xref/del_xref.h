// Deleting an element's x-ref link, which frees its list slot and keeps the
// slots in use contiguous from 1.
#pragma once
#include "designer/processes/link_bits.h"
#include "model/records/elemrec.h"

#include <cstdint>

namespace designer {

// 1 when the link was removed; 0 after a refusal or the answer No, with the
// definition as it was.
int del_xref(elemrec &e, std::uint32_t bits);
// Slot a's list is emptied and set up afresh; the highest slot moves into it.
// Returns the slot left free.
int free_xref_slot(int a);

}
