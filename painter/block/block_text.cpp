// Case, alignment and filling of the block buffer's cells. Box cells hold
// codes, not letters, and are never converted.
#include "painter/block/block_text.h"
#include "model/canvas/cells.h"

#include <vector>

namespace {

bool is_box(block_buffer &b, int i, int j) { return (b.at(i, j) & box_cell) != 0; }
// A box cell whose code equals a space is not blank, so align_block keeps it as part of a word.
bool blank(block_buffer &b, int i, int j) { return b.ch(i, j) == ' ' && !is_box(b, i, j); }

template <typename F>
void each_letter(block_buffer &b, F f)
{
    // f gets the character by reference and changes it in place; box cells are passed over.
    for (int i = 0; i < b.height; ++i)
        for (int j = 0; j < b.width; ++j)
            if (!is_box(b, i, j)) f(b.ch(i, j), i, j);
}

// Only a to z change; accented letters and other codes come back as they were.
std::uint8_t upper(std::uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 'a' + 'A') : c; }

struct word {
    int from, len;
};

}

void blank_block(block_buffer &b, std::uint8_t attr) { fill_block(b, ' ', attr); }

// The whole attribute is replaced, box bit included, so a box cell becomes an ordinary one unless
// attr itself carries that bit.
void fill_block(block_buffer &b, std::uint8_t ch, std::uint8_t attr)
{
    for (int i = 0; i < b.height; ++i)
        for (int j = 0; j < b.width; ++j) {
            b.ch(i, j) = ch;
            b.at(i, j) = attr;
        }
}

void upper_block(block_buffer &b)
{
    each_letter(b, [](std::uint8_t &c, int, int) { c = upper(c); });
}

void lower_block(block_buffer &b)
{
    each_letter(b, [](std::uint8_t &c, int, int) {
        if (c >= 'A' && c <= 'Z') c = static_cast<std::uint8_t>(c - 'A' + 'a');
    });
}

void caps_first_block(block_buffer &b)
{
    // A letter is raised at the start of a row or after a space, and the others keep their case:
    // "new yORK" becomes "New yORK" with its y raised too, while in "one-two" only the o changes.
    // A word running on from the row above counts as a new one.
    for (int i = 0; i < b.height; ++i)
        for (int j = 0; j < b.width; ++j)
            if (!is_box(b, i, j) && (j == 0 || b.ch(i, j - 1) == ' ')) b.ch(i, j) = upper(b.ch(i, j));
}

void align_block(block_buffer &b, align_kind kind, std::uint8_t attr)
{
    const int w = b.width;
    for (int i = 0; i < b.height; ++i) {
        std::vector<word> words;
        int letters = 0;
        // Splits the row into runs of cells that are not blank, noting where each starts and how
        // long it is; letters sums their lengths, box cells included.
        for (int j = 0; j < w;) {
            if (blank(b, i, j)) {
                ++j;
                continue;
            }
            const int from = j;
            while (j < w && !blank(b, i, j)) ++j;
            words.push_back({from, j - from});
            letters += j - from;
        }
        const int n = static_cast<int>(words.size());
        // With fewer than two words there is no gap to widen. The row stays as it is, and the
        // divisions by gaps below never meet a zero.
        if (kind == align_kind::both && n < 2) continue;

        // The row's cells in their new order, spaces marked by a null source.
        std::vector<int> source;   // column of the cell taken, or -1 for a space
        source.reserve(static_cast<std::size_t>(w));
        auto put_word = [&](const word &wd) {
            for (int k = 0; k < wd.len; ++k) source.push_back(wd.from + k);
        };
        auto put_spaces = [&](int k) {
            for (; k > 0; --k) source.push_back(-1);
        };
        if (kind == align_kind::both) {
            const int spaces = w - letters, gaps = n - 1;
            const int s = spaces / gaps;
            int left = spaces % gaps;
            // The spaces left over after an even share go one each to every so-many-th gap,
            // counted from the right. Five words of 12 letters in all, in a width of 22, leave 10
            // spaces for 4 gaps: s is 2, left is 2, every is 2, and the gaps become 2, 3, 2 and 3.
            const int every = left != 0 ? gaps / left : 0;
            for (int g = 1; g <= n; ++g) {
                put_word(words[static_cast<std::size_t>(g - 1)]);
                if (g == n) break;
                int gap = s;
                if (left > 0 && (n - g + 1) % every == 0) {
                    ++gap;
                    --left;
                }
                put_spaces(gap);
            }
        } else {
            // One space after each word, as long as the row has room.
            std::vector<int> packed;
            for (const word &wd : words) {
                for (int k = 0; k < wd.len; ++k) packed.push_back(wd.from + k);
                packed.push_back(-1);
            }
            // The space after the last word can be one too many: "ab cd" in a width of 5 packs to
            // 6 entries. Only that space is cut, because the words were already at least one blank
            // apart.
            if (static_cast<int>(packed.size()) > w) packed.resize(static_cast<std::size_t>(w));
            if (kind == align_kind::right) {
                // The last word ends at the right edge.
                while (!packed.empty() && packed.back() == -1) packed.pop_back();
                // "ab cd" in a width of 8 is 5 entries once its last space is gone, so 3 spaces go
                // in front.
                put_spaces(w - static_cast<int>(packed.size()));
            }
            source.insert(source.end(), packed.begin(), packed.end());
        }
        // source must reach exactly w entries, since the copy below reads one for each column.
        // Left alignment and rows without words need the filling; the other cases are full
        // already.
        put_spaces(w - static_cast<int>(source.size()));

        // The new row is built apart because a cell may move either way; writing straight into b
        // could overwrite one that is still to be read.
        std::vector<std::uint8_t> ch(static_cast<std::size_t>(w)), at(static_cast<std::size_t>(w));
        for (int j = 0; j < w; ++j) {
            const int from = source[static_cast<std::size_t>(j)];
            ch[static_cast<std::size_t>(j)] = from < 0 ? ' ' : b.ch(i, from);
            // A moved cell keeps its own attribute, so box cells stay box cells; every space in
            // the rebuilt row takes attr, even where a blank stood before.
            at[static_cast<std::size_t>(j)] = from < 0 ? attr : b.at(i, from);
        }
        for (int j = 0; j < w; ++j) {
            b.ch(i, j) = ch[static_cast<std::size_t>(j)];
            b.at(i, j) = at[static_cast<std::size_t>(j)];
        }
    }
}
