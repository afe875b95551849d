// The capability entry loaded last, as the page writers read it.
#pragma once
#include "runtime/print/prtcap_reader.h"

#include <string_view>

namespace print {

const cap_table &loaded_caps();
// Makes caps the loaded entry and points prtcaps at its values.
void set_loaded_caps(cap_table caps);

inline bool has_cap(int slot) { return loaded_caps()[slot].has_value(); }
// The bytes of a capability; empty when it is absent.
inline std::string_view cap_bytes(int slot)
{
    const auto &value = loaded_caps()[slot];
    return value ? std::string_view(*value) : std::string_view();
}
// The first byte of a capability, or fallback when it is absent or empty.
inline unsigned char cap_char(int slot, unsigned char fallback)
{
    std::string_view v = cap_bytes(slot);
    return v.empty() ? fallback : static_cast<unsigned char>(v.front());
}

// The page size of the entry. A NUM_LINES or NUM_COLS given without a number
// leaves the page at the default size.
int entry_lines();
int entry_cols();

// Tests: forget the printer names, so that the next list_printers reads again.
void forget_printer_names();

}
