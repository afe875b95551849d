// The labels of the process bits; one table for all three designers.
#include "model/records/pflags.h"

#include <array>

namespace {

// Maps a process bit's number to its label format. The position in the table is the bit number, so
// the order must follow the PF_ shifts, and a caller must pass the arguments each format takes:
// four strings for Copy, one int for Form Feed(s).
constexpr std::array<const char *, pflag_bits> pflag_labels = {
    "Protected",
    "Popup screen (%s)",
    "Range (%s) - (%s)",
    "Condition",
    "Copy (%s)%s%s from (%s)",
    "Set to (%s)",
    "Increment from (%s)",
    "Function (%s)",
    "Pick list (%s)",
    "X-ref Input (%s)",
    "X-ref Update (%s)",
    "Join",
    "Overflow Wrap",
    "Goto",
    "Space list (%s)",
    "Used",
    "Dynamic Range Selection",
    "Sub Totals",
    "Grand Total",
    "Break on Change of Value",
    "Group Footer ( on Break )",
    "Form Feed(s) (%d) ( on Break )",
    "X-ref Output (%s)",
    "X-ref Append (%s)",
    "Delete",
};

}

// Takes a bit number, not a mask: 4 gives the Copy label, while PF_COPY itself is 16 and would
// give "Dynamic Range Selection".
const char *pflag_label(int bit)
{
    return bit >= 0 && bit < pflag_bits ? pflag_labels[bit] : nullptr;
}
