// The strongest check of the converter: pages of random text, boxes, lines,
// runs and stray bytes come back cell for cell when their calls run.
#include "tests/menu_generator/converter_fixture.h"

#include <map>
#include <random>

using namespace converter_fixture;
using menu_fixture::put_box;
using menu_fixture::put_text;

namespace {

// Random pages are converted into calls, the calls are run in a fresh window, and the window is
// compared with the page cell by cell. The page maker lays down boxes, texts, runs and stray cells
// in that order, so later layers cut into earlier ones and leave the broken shapes the converter
// has to cope with. Its choices come from one generator set by the seed, so the seed printed with
// a failure leads back to the page.
struct page_maker {
    std::mt19937 rng;
    // Both ends are included, and lo must not be above hi.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    std::string word()
    {
        // The escaped question mark keeps the last three characters from being read as a trigraph.
        static const char *words[] = {"Sales", "Ledger", "Stock", "Control", "Exit", "Payroll", "Report", "it's",
                                      "a\\b", "Quote\"d", "Menu", "?\?=", "Fifteen letters", "Fifteen letters long"};
        // The bound is the index of the last of the fourteen words, so a word added to the list
        // needs it raised.
        return words[pick(0, 13)];
    }
    // About one attribute in seven is an arbitrary byte with bit 0x10 cleared, so 0x35 becomes
    // 0x25; a text never gets the GRAPHIC bit here.
    int attr() { return pick(0, 6) == 0 ? pick(0, 255) & ~0x10 : pick(1, 15); }

    screen_image make()
    {
        screen_image p;
        const int boxes = pick(0, 6);
        for (int i = 0; i < boxes; ++i) {
            int h = pick(2, 12), w = pick(3, 40);
            int r = pick(1, menugen::page_rows - h + 1), c = pick(1, menugen::page_cols - w + 1);
            int s = pick(0, 6), a = pick(1, 15);
            put_box(p, r, c, h, w, s, a);
            if (h > 4 && pick(0, 1)) {   // a tee line across the box
                // The line stays strictly between the edges: a box of 5 rows at row 10 ends at row
                // 14, and lr falls on 11 to 13.
                int lr = r + pick(1, h - 2);
                // A box character is its set times 11 plus its place in the set: in set 2 the line
                // is 29 and the tees that end it are 27 and 28.
                for (int k = c + 1; k < c + w - 1; ++k) p.c(lr, k) = static_cast<std::uint8_t>(s * 11 + 7);
                for (int k = c; k < c + w; ++k) p.a(lr, k) = static_cast<std::uint8_t>(a | 0x10);
                p.c(lr, c) = static_cast<std::uint8_t>(s * 11 + 5), p.c(lr, c + w - 1) = static_cast<std::uint8_t>(s * 11 + 6);
            }
            if (w > 12 && pick(0, 1)) put_text(p, r, c + 2, " Title ", pick(0, 1) ? a : 1);
        }
        const int texts = pick(0, 25);
        for (int i = 0; i < texts; ++i) {
            std::string t = word();
            while (pick(0, 2) == 0) t += std::string(pick(1, 22), ' ') + word();
            int r = pick(1, menugen::page_rows), c = pick(1, menugen::page_cols);
            t = t.substr(0, menugen::page_cols - c + 1);
            const int a = attr();
            // Three texts in four take one row; the others may repeat down one column for up to
            // six rows, which gives the converter something to turn into a loop.
            for (int k = 0, n = pick(1, pick(0, 3) == 0 ? 6 : 1); k < n && r + k <= menugen::page_rows; ++k)
                put_text(p, r + k, c, t, a);
        }
        const int runs = pick(0, 8);
        for (int i = 0; i < runs; ++i) {
            int r = pick(1, menugen::page_rows), c = pick(1, menugen::page_cols - 2), n = pick(2, 30);
            const int ch = pick(0, 3) == 0 ? pick(0, 255) : pick(0, 1) ? ' ' : '-', a = pick(1, 15) | (pick(0, 3) == 0 ? 0x10 : 0);
            const bool down = pick(0, 1);
            for (int k = 0; k < n; ++k) {
                int rr = down ? r + k : r, cc = down ? c : c + k;
                if (rr > menugen::page_rows || cc > menugen::page_cols) break;
                p.c(rr, cc) = static_cast<std::uint8_t>(ch), p.a(rr, cc) = static_cast<std::uint8_t>(a);
            }
        }
        const int stray = pick(0, 30);
        for (int i = 0; i < stray; ++i) {
            int r = pick(1, menugen::page_rows), c = pick(1, menugen::page_cols);
            p.c(r, c) = static_cast<std::uint8_t>(pick(0, 255));
            p.a(r, c) = static_cast<std::uint8_t>(pick(0, 255));
        }
        return p;
    }
};

}

TEST_F(Converter, RandomPagesAreRedrawnCellForCell)
{
    const char *kinds[] = {"box_w(", "for (i = ", "static char", "underln_w(", "ndisp_w(", "fill_w(",
                           "rephoriz_w(", "repvert_w(", "poke_w(", "xdisp_w("};
    std::map<std::string, int> seen;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        page_maker m{std::mt19937(seed)};
        screen_image page = m.make();
        const std::string calls = convert(page);
        // The counts add up over all seeds, since no single page has to hold every kind.
        for (const char *k : kinds) seen[k] += count(calls, k);
        screen_image drawn = redraw(calls);
        ASSERT_EQ(first_difference(page, drawn), "") << "seed " << seed << "\n" << calls;
    }
    // The pages reach every kind of call.
    for (const char *k : kinds) EXPECT_GT(seen[k], 0) << k;
}

TEST_F(Converter, FullPagesOfBoxesAndTextAreRedrawn)
{
    for (unsigned seed = 1; seed <= 50; ++seed) {
        // The multiplier takes the seeds outside the 1 to 400 used above: they start at 7919.
        page_maker m{std::mt19937(seed * 7919)};
        screen_image page;
        for (int r = 1; r <= menugen::page_rows; ++r)
            for (int c = 1; c <= menugen::page_cols; ++c) {
                page.c(r, c) = static_cast<std::uint8_t>(m.pick(0, 3) ? m.pick(33, 126) : ' ');
                // One cell in five gets 1 to 31, so ordinary characters also turn up with the
                // GRAPHIC bit set.
                page.a(r, c) = static_cast<std::uint8_t>(m.pick(0, 4) ? 1 : m.pick(1, 31));
            }
        for (int i = 0; i < 20; ++i) {
            int h = m.pick(4, 10), w = m.pick(5, 30);
            put_box(page, m.pick(1, menugen::page_rows - h + 1), m.pick(1, menugen::page_cols - w + 1), h, w, m.pick(0, 6),
                    m.pick(1, 15));
        }
        const std::string calls = convert(page);
        screen_image drawn = redraw(calls);
        ASSERT_EQ(first_difference(page, drawn), "") << "seed " << seed << "\n" << calls;
    }
}
