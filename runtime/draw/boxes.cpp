// Boxes and tee lines made of box cells: the cell keeps the box code, so lines
// can be merged and restyled later; the row writer draws the glyph.
#include "wexlo.h"
#include "runtime/window/window_state.h"

extern "C" {

// The style for the lines drawn next. Each style owns eleven consecutive codes, so style 3 starts
// at code 33.
int boxset = 0;
// Seven styles of eleven glyphs make the 77 entries of box_chars; a new style changes both
// numbers.
int nboxset = 7;

const unsigned char box_chars[77] = {
    0xBF, 0xDA, 0xC0, 0xD9, 0xC3, 0xB4, 0xC4, 0xB3, 0xC5, 0xC1, 0xC2,   // single
    0xB8, 0xD5, 0xD4, 0xBE, 0xC6, 0xB5, 0xCD, 0xB3, 0xD8, 0xCF, 0xD1,   // double horizontal
    0xB7, 0xD6, 0xD3, 0xBD, 0xC7, 0xB6, 0xC4, 0xBA, 0xD7, 0xD0, 0xD2,   // double vertical
    0xBB, 0xC9, 0xC8, 0xBC, 0xCC, 0xB9, 0xCD, 0xBA, 0xCE, 0xCA, 0xCB,   // double
    0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB,   // solid
    '+',  '+',  '+',  '+',  '+',  '+',  '-',  '|',  '+',  '+',  '+',    // plain
    ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',    // blank
};

void box_w(int row, int col, int attr, int nrows, int ncols)
{
    const wexlo::winrec *w = wexlo::current_w;
    if (w->nrows < 2 || w->ncols() < 2) return;
    // The cell receives style and piece as one number, with GRAPHIC added to the attribute.
    const int c = boxset * 11, a = attr | GRAPHIC;
    // Both ends are inclusive: row 1 with 25 rows ends at row 25, not 26.
    const int bottom = row + nrows - 1, right = col + ncols - 1;
    poke_w(row, col, a, c + ULEFT);
    // The two corners are drawn on their own, hence ncols - 2; a box two columns wide gets an
    // empty run.
    rephoriz_w(row, col + 1, a, ncols - 2, c + HORIZ);
    poke_w(row, right, a, c + URIGHT);
    poke_w(bottom, col, a, c + LLEFT);
    rephoriz_w(bottom, col + 1, a, ncols - 2, c + HORIZ);
    poke_w(bottom, right, a, c + LRIGHT);
    repvert_w(row + 1, col, a, nrows - 2, c + VERT);
    repvert_w(row + 1, right, a, nrows - 2, c + VERT);
}

void frame_w(int style, int attr)
{
    const int saved = boxset;
    // box_w reads the style from the global, so it is switched for this one call and put back,
    // leaving later lines in the caller's style.
    boxset = style;
    box_w(1, 1, attr, wexlo::current_w->nrows, wexlo::current_w->ncols());
    boxset = saved;
}

// len includes both tees: at column 5 with len 10 they stand at 5 and 14, with eight cells
// between.
void underln_w(int row, int col, int attr, int len)
{
    const int c = boxset * 11, a = attr | GRAPHIC;
    poke_w(row, col, a, c + LEFTT);
    rephoriz_w(row, col + 1, a, len - 2, c + HORIZ);
    poke_w(row, col + len - 1, a, c + RIGHTT);
}

// Runs downwards, so len counts rows: from row 1 with len 5 the bottom tee is at row 5.
void upperln_w(int row, int col, int attr, int len)
{
    const int c = boxset * 11, a = attr | GRAPHIC;
    poke_w(row, col, a, c + TOPT);
    repvert_w(row + 1, col, a, len - 2, c + VERT);
    poke_w(row + len - 1, col, a, c + BOTTY);
}

}
