/*
 * Turns a keyword from prtcap into its slot number, the index at which a cap_table holds the
 * value. A word's position in the array is its slot, so read_entry can use the search result
 * directly as an index.
 */
#include "runtime/print/cap_slots.h"

namespace print {

// The order must match the cap constants. put_attrs also steps by two from ITALIC_ON: bit 1 gives
// slot 8 + 2 = 10, BOLD_ON, so on and off must stay side by side.
const std::array<std::string_view, cap::count> keywords = {
    "NUM_LINES", "NUM_COLS", "BS", "HT", "FF", "CR", "SP", "LF",
    "ITALIC_ON", "ITALIC_OFF", "BOLD_ON", "BOLD_OFF", "UNDER_ON", "UNDER_OFF", "LQ_ON", "LQ_OFF",
    "PS_ON", "PS_OFF", "SUBSCRIPT_ON", "SUBSCRIPT_OFF", "SUPERSCRIPT_ON", "SUPERSCRIPT_OFF",
    "DBL_WIDE_ON", "DBL_WIDE_OFF", "DBL_HIGH_ON", "DBL_HIGH_OFF", "CONDENSED_ON", "CONDENSED_OFF",
    "BOX_ON", "BOX_OFF",
    "SOLID_BLOCK", "SHADE_BLOCK", "BOT_BLOCK", "TOP_BLOCK",
    "BOX1_VERT", "BOX1_HORIZ", "BOX1_TOP_LFT", "BOX1_TOP_RT", "BOX1_BOT_LFT", "BOX1_BOT_RT",
    "BOX1_TOP_TEE", "BOX1_BOT_TEE", "BOX1_LFT_TEE", "BOX1_RT_TEE", "BOX1_CROSS",
    "BOX2_VERT", "BOX2_HORIZ", "BOX2_TOP_LFT", "BOX2_TOP_RT", "BOX2_BOT_LFT", "BOX2_BOT_RT",
    "BOX2_TOP_TEE", "BOX2_BOT_TEE", "BOX2_LFT_TEE", "BOX2_RT_TEE", "BOX2_CROSS",
    "BOX3_VERT", "BOX3_HORIZ", "BOX3_TOP_LFT", "BOX3_TOP_RT", "BOX3_BOT_LFT", "BOX3_BOT_RT",
    "BOX3_TOP_TEE", "BOX3_BOT_TEE", "BOX3_LFT_TEE", "BOX3_RT_TEE", "BOX3_CROSS",
    "BOX4_VERT", "BOX4_HORIZ", "BOX4_TOP_LFT", "BOX4_TOP_RT", "BOX4_BOT_LFT", "BOX4_BOT_RT",
    "BOX4_TOP_TEE", "BOX4_BOT_TEE", "BOX4_LFT_TEE", "BOX4_RT_TEE", "BOX4_CROSS",
    "LPI1", "LPI2", "LPI3", "LPI4", "LPI6", "LPI8", "LPI12",
    "CPI5", "CPI10", "CPI12", "CPI16",
    "POSTSCRIPT", "ATTR_REFRESH",
};

int keyword_slot(std::string_view word)
{
    for (int slot = 0; slot < cap::count; ++slot)
        if (keywords[slot] == word) return slot;
    // read_entry takes -1 for a comment or an unknown word; the match is exact, case included.
    return -1;
}

}
