// The keywords of "prtcap": each keyword's slot in the capability table is its
// place in this list.
#pragma once
#include "wexlo.h"

#include <array>
#include <string_view>

namespace print {

namespace cap {
enum : int {
    NUM_LINES, NUM_COLS, BS, HT, FF, CR, SP, LF,
    ITALIC_ON, ITALIC_OFF, BOLD_ON, BOLD_OFF, UNDER_ON, UNDER_OFF, LQ_ON, LQ_OFF, PS_ON, PS_OFF,
    SUBSCRIPT_ON, SUBSCRIPT_OFF, SUPERSCRIPT_ON, SUPERSCRIPT_OFF, DBL_WIDE_ON, DBL_WIDE_OFF,
    DBL_HIGH_ON, DBL_HIGH_OFF, CONDENSED_ON, CONDENSED_OFF,
    BOX_ON, BOX_OFF,
    SOLID_BLOCK, SHADE_BLOCK, BOT_BLOCK, TOP_BLOCK,
    BOX1_VERT,      // the first of four box sets of eleven, in box_part order
    LPI1 = BOX1_VERT + 4 * 11, LPI2, LPI3, LPI4, LPI6, LPI8, LPI12,
    CPI5, CPI10, CPI12, CPI16,
    POSTSCRIPT, ATTR_REFRESH,
    count
};
}

static_assert(cap::count == NUM_PRTCAPS);
static_assert(int{cap::NUM_LINES} == int{::NUM_LINES} && int{cap::NUM_COLS} == int{::NUM_COLS});
static_assert(cap::LPI1 == 78 && cap::CPI5 == 85 && cap::ATTR_REFRESH == 90);

// The parts of a box set, in the order of their slots.
enum class box_part : int { vert, horiz, top_lft, top_rt, bot_lft, bot_rt, top_tee, bot_tee, lft_tee, rt_tee, cross };

// The slot of a part of box set 0..3 (BOX1 to BOX4).
constexpr int box_slot(int set, box_part part) { return cap::BOX1_VERT + 11 * set + static_cast<int>(part); }

extern const std::array<std::string_view, cap::count> keywords;

// The slot of a keyword, -1 for a word that is none.
int keyword_slot(std::string_view word);

}
