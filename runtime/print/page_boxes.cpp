// Boxes and tee lines on the print page, in the characters of the printer's
// box set prt_boxset; every cell is marked P_BOX.
#include "runtime/print/capabilities.h"
#include "wexlo.h"

namespace {

using print::box_part;

// The part's character from the capability of the current box set, or the
// plain fallback when the printer has none.
int box_char(box_part part)
{
    const unsigned char fallback = part == box_part::horiz ? '-' : part == box_part::vert ? '|' : '+';
    // A box set outside BOX1..BOX4 has no capabilities to read.
    if (prt_boxset < 0 || prt_boxset > 3) return fallback;
    return print::cap_char(print::box_slot(prt_boxset, part), fallback);
}

}

extern "C" {

void box_p(int row, int col, int attr, int height, int width)
{
    const int a = attr | P_BOX;
    const int bottom = row + height - 1, right = col + width - 1;
    poke_p(row, col, a, box_char(box_part::top_lft));
    rephoriz_p(row, col + 1, a, width - 2, box_char(box_part::horiz));
    poke_p(row, right, a, box_char(box_part::top_rt));
    poke_p(bottom, col, a, box_char(box_part::bot_lft));
    rephoriz_p(bottom, col + 1, a, width - 2, box_char(box_part::horiz));
    poke_p(bottom, right, a, box_char(box_part::bot_rt));
    repvert_p(row + 1, col, a, height - 2, box_char(box_part::vert));
    repvert_p(row + 1, right, a, height - 2, box_char(box_part::vert));
}

void underln_p(int row, int col, int attr, int length)
{
    const int a = attr | P_BOX;
    poke_p(row, col, a, box_char(box_part::lft_tee));
    rephoriz_p(row, col + 1, a, length - 2, box_char(box_part::horiz));
    poke_p(row, col + length - 1, a, box_char(box_part::rt_tee));
}

void upperln_p(int row, int col, int attr, int length)
{
    const int a = attr | P_BOX;
    poke_p(row, col, a, box_char(box_part::top_tee));
    repvert_p(row + 1, col, a, length - 2, box_char(box_part::vert));
    poke_p(row + length - 1, col, a, box_char(box_part::bot_tee));
}

}
