// The x-ref link bits of the process word, and which of them an element holds.
#pragma once
#include "model/records/elemrec.h"
#include "model/records/pflags.h"

#include <cstdint>

namespace designer {

// The link bits of every kind.
inline constexpr std::uint32_t xref_link_bits = PF_XREF_INPUT | PF_XREF_UPDATE | PF_XREF_OUTPUT | PF_XREF_APPEND;

// The link kind letter of an x-ref list reached through a link of `bits`.
inline char link_letter(std::uint32_t bits)
{
    if (bits & PF_XREF_UPDATE) return 'U';
    if (bits & PF_XREF_APPEND) return 'A';
    if (bits & PF_XREF_OUTPUT) return 'O';
    return 'I';
}

// The link bits e holds; 0 when it links nowhere.
inline std::uint32_t held_link_bits(const elemrec &e) { return e.pflags & xref_link_bits; }

}
