// The scans that turn a page's cells into entries: runs of box characters,
// texts and runs along the rows, runs down the columns.
#include "menu_generator/conv_tables.h"
#include "menu_generator/gen_exits.h"
#include "wexlo.h"

#include <algorithm>

namespace menugen {

namespace {

// Writes exactly the pair that is_empty tests for, so a cleared cell is passed over by the scans
// and by pokes().
void clear_cell(screen_image &im, int r, int c) { im.c(r, c) = ' ', im.a(r, c) = blank_attr; }

bool same(screen_image &im, int r1, int c1, int r2, int c2)
{
    return im.c(r1, c1) == im.c(r2, c2) && im.a(r1, c1) == im.a(r2, c2);
}

bool holds(screen_image &im, int r, int c, int code, int attr)
{
    return im.c(r, c) == code && im.a(r, c) == attr;
}

// A run of one set's line character with that set's tees at both ends becomes
// one tee line over the tees too.
void make_tee_line(screen_image &im, text_entry &e)
{
    // Tees and line characters have meaning in box cells only; a run of any other attribute stays
    // a plain run. A code outside 1..77 gives set -1 and is left alone too.
    if (!(e.attr & box_bit)) return;
    const int s = box_set(e.ch);
    if (s < 0) return;
    // The column tests come first so that both tee cells lie on the page before they are read. In
    // set 0 a run of code 7 at column 5, length 10, needs code 5 at column 4 and code 6 at column
    // 15; it becomes a line at column 4, length 12.
    if (e.kind == k_hrun && e.ch == box_code(s, 7) && e.col > 1 && e.col + e.length - 1 < page_cols &&
        holds(im, e.row, e.col - 1, box_code(s, 5), e.attr) &&
        holds(im, e.row, e.col + e.length, box_code(s, 6), e.attr)) {
        // The tees are cleared before col and length change, because their places are worked out
        // from the old values.
        clear_cell(im, e.row, e.col - 1);
        clear_cell(im, e.row, e.col + e.length);
        e.kind = k_hline, e.col -= 1, e.length += 2, e.set = s;
    } else if (e.kind == k_vrun && e.ch == box_code(s, 8) && e.row > 1 && e.row + e.length - 1 < page_rows &&
               holds(im, e.row - 1, e.col, box_code(s, 11), e.attr) &&
               holds(im, e.row + e.length, e.col, box_code(s, 10), e.attr)) {
        // Same order as for the horizontal case: the upper tee is element 11, the lower one
        // element 10, and both are found from the run's old row and length.
        clear_cell(im, e.row - 1, e.col);
        clear_cell(im, e.row + e.length, e.col);
        e.kind = k_vline, e.row -= 1, e.length += 2, e.set = s;
    }
}

// Equal cells from (r, c) on; cells of found boxes end a run.
int run_length(conv_tables &t, int r, int c, bool down)
{
    // The first cell is counted without a test, so the result is at least 1 and a caller that
    // steps by it moves on. The others are compared with the first cell in both character and
    // attribute, and the page edge ends the run.
    screen_image &im = t.image;
    auto free_cell = [&](int rr, int cc) { return !t.erased[cell_index(rr, cc)]; };
    int n = 1;
    if (down)
        while (r + n <= page_rows && free_cell(r + n, c) && same(im, r, c, r + n, c)) ++n;
    else
        while (c + n <= page_cols && free_cell(r, c + n) && same(im, r, c, r, c + n)) ++n;
    return n;
}

// The character and attribute must be read here, before record_entry empties the cells.
void record_run(conv_tables &t, int r, int c, int n, bool down)
{
    text_entry e;
    e.kind = down ? k_vrun : k_hrun;
    e.row = r, e.col = c, e.length = n;
    e.attr = t.image.a(r, c);
    e.ch = t.image.c(r, c);
    record_entry(t, e);
}

}

void record_entry(conv_tables &t, text_entry e)
{
    if (t.entries.size() >= max_entries) {
        // Not reachable with a 23 x 80 page (every entry covers two cells or
        // more); kept as the bound of the table.
        gen_overflow();
    }
    screen_image &im = t.image;
    // This comes before the clearing loop because it may change the kind, start and length; the
    // loop then works on the final extent. The tees must still be in the image for it to see them.
    if (e.kind == k_hrun || e.kind == k_vrun) make_tee_line(im, e);
    for (int i = 0; i < e.length; ++i) {
        if (e.kind == k_vrun || e.kind == k_vline)
            clear_cell(im, e.row + i, e.col);
        else
            clear_cell(im, e.row, e.col + i);
    }
    t.entries.push_back(std::move(e));
}

void scan_box_runs(conv_tables &t)
{
    // Rows are taken before columns, so a box cell that could belong to a run either way goes to
    // the horizontal one: its cell is empty by the time the columns are read. Single box cells
    // stay in the image.
    screen_image &im = t.image;
    auto box_here = [&](int r, int c) { return !t.erased[cell_index(r, c)] && is_box(im.c(r, c), im.a(r, c)); };
    for (int r = 1; r <= page_rows; ++r)
        for (int c = 1; c <= page_cols;) {
            int n = box_here(r, c) ? run_length(t, r, c, false) : 1;
            if (n >= 2) record_run(t, r, c, n, false);
            c += n;
        }
    for (int c = 1; c <= page_cols; ++c)
        for (int r = 1; r <= page_rows;) {
            int n = box_here(r, c) ? run_length(t, r, c, true) : 1;
            if (n >= 2) record_run(t, r, c, n, true);
            r += n;
        }
}

void scan_rows(conv_tables &t)
{
    screen_image &im = t.image;
    constexpr int max_gap = 20;
    for (int r = 1; r <= page_rows; ++r)
        for (int c = 1; c <= page_cols;) {
            // Copies, not references: the later comparisons need the starting values even after
            // cells have been cleared.
            const std::uint8_t ch = im.c(r, c), at = im.a(r, c);
            if (is_empty(ch, at) || t.erased[cell_index(r, c)]) {
                ++c;
                continue;
            }
            // Blanks in an attribute other than blank_attr land here as well, since a space is not
            // a text character; a coloured bar of two or more cells becomes a run. A single cell
            // is stepped over and stays.
            if (!is_text_char(ch) || (at & box_bit)) {
                int n = run_length(t, r, c, false);
                if (n >= 2) record_run(t, r, c, n, false);
                c += n;
                continue;
            }
            // A text: characters of one attribute, across gaps of fewer than
            // 20 blanks of that attribute.
            int end = c;
            // Here end is the last character known to belong to the text. For "AB  CD" from column
            // 1, B moves end to 2, the gap at column 3 has g = 2, C moves end to 5 and D to 6.
            // Trailing blanks never move end, so they stay out of the text.
            for (int k = c + 1; k <= page_cols;) {
                if (is_text_char(im.c(r, k)) && im.a(r, k) == at) {
                    end = k++;
                    continue;
                }
                int g = 0;
                while (k + g <= page_cols && im.c(r, k + g) == ' ' && im.a(r, k + g) == at) ++g;
                if (g == 0 || g >= max_gap || k + g > page_cols || !is_text_char(im.c(r, k + g)) ||
                    im.a(r, k + g) != at)
                    break;
                end = k + g;
                k = end + 1;
            }
            std::string text;
            for (int k = c; k <= end; ++k) text += static_cast<char>(im.c(r, k));
            // A text with a quote or backslash, or of one character, is not recorded. Its cells
            // remain in the image, where scan_columns may still take them and pokes() writes what
            // is left.
            const bool plain = text.find_first_of("\"'\\") == std::string::npos;
            if (text.size() >= 2 && plain) {
                text_entry e;
                e.kind = k_text, e.row = r, e.col = c, e.attr = at;
                // The length is taken before the text is moved away.
                e.length = static_cast<int>(text.size());
                e.text = std::move(text);
                record_entry(t, std::move(e));
            }
            c = end + 1;
        }
}

void sort_entries(conv_tables &t)
{
    // Longest first, then by column, then by row, so entries of equal length in one column stand
    // together in row order. Entries recorded after this call are appended unsorted.
    std::stable_sort(t.entries.begin(), t.entries.end(), [](const text_entry &a, const text_entry &b) {
        if (a.length != b.length) return a.length > b.length;
        if (a.col != b.col) return a.col < b.col;
        return a.row < b.row;
    });
    // Turns the marks of found boxes into empty cells and drops the marks, so that pokes() does
    // not draw the boxes' cells a second time.
    for (std::size_t i = 0; i < page_cells; ++i)
        if (t.erased[i]) t.image.ch[i] = ' ', t.image.at[i] = blank_attr, t.erased[i] = false;
}

void scan_columns(conv_tables &t)
{
    screen_image &im = t.image;
    for (int c = 1; c <= page_cols; ++c)
        for (int r = 1; r <= page_rows;) {
            // The start cell is tested for emptiness but not against erased, so the marks must
            // already have become empty cells, as sort_entries does. Any character counts here,
            // letters too: two equal cells one above the other make a run.
            int n = is_empty(im.c(r, c), im.a(r, c)) ? 1 : run_length(t, r, c, true);
            if (n >= 2) record_run(t, r, c, n, true);
            r += n;
        }
}

}
