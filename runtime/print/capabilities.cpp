/*
 * Keeps the loaded capability table and mirrors it in the C array prtcaps, whose pointers lead
 * into the table's own strings.
 */
#include "runtime/print/capabilities.h"

#include <algorithm>

extern "C" {
cap_slot prtcaps[NUM_PRTCAPS];
}

namespace print {

namespace {
cap_table &table()
{
    // Built on first use, so it is ready whenever another initialiser asks.
    static cap_table caps = default_caps();
    return caps;
}
// prtcaps holds the defaults before the first load too.
const bool defaults_shown = (set_loaded_caps(default_caps()), true);
}

const cap_table &loaded_caps() { return table(); }

void set_loaded_caps(cap_table caps)
{
    table() = std::move(caps);
    for (int slot = 0; slot < cap::count; ++slot) {
        // Taken after the move, by reference: the pointers must lead into the stored strings, not
        // a copy.
        auto &value = table()[slot];
        prtcaps[slot].val = value ? reinterpret_cast<unsigned char *>(value->data()) : nullptr;
        prtcaps[slot].len = value ? static_cast<short>(std::min<std::size_t>(value->size(), 32767)) : 0;
    }
}

int entry_lines() { return has_cap(cap::NUM_LINES) ? cap_char(cap::NUM_LINES, 66) : 66; }
int entry_cols() { return has_cap(cap::NUM_COLS) ? cap_char(cap::NUM_COLS, 80) : 80; }

}
