// The display calls of one page: boxes, loops, strings, tee lines, runs and
// pokes, in a block of the page's own.
#include "menu_generator/c_text.h"
#include "menu_generator/conv_tables.h"
#include "menu_generator/emit.h"
#include "menu_generator/menu_bounds.h"
#include "menu_generator/src_writer.h"

#include <array>

namespace menugen {

namespace {

// Indexed by element number less one, so the order must agree with the element numbers that
// box_element returns and make_tee_line looks for, such as 5 and 6 for the side tees and 7 for the
// horizontal line.
constexpr std::array<const char *, 11> element_names = {"URIGHT", "ULEFT", "LLEFT",  "LRIGHT", "LEFTT", "RIGHTT",
                                                        "HORIZ",  "VERT",  "CROSST", "BOTTY",  "TOPT"};

// Turns a page cell into a window cell, both counted from 1: with first_row 5, page row 7 becomes
// window row 3. bounds must hold the menu's values before a page is written.
int row_of(int r) { return r - bounds.first_row + 1; }
int col_of(int c) { return c - bounds.first_col + 1; }

struct page_writer {
    conv_tables &t;
    // Starts at -1, which is no set, so the first box or tee line of a page writes boxset whatever
    // an earlier page left in it.
    int last_set = -1;   // the box set this page's block last wrote

    void use_set(int s)
    {
        // The generated boxset holds its value from call to call, so the assignment is written on
        // a change only. This works because the calls run in the order in which they are written.
        if (s == last_set) return;
        src_line(-1, 1, "boxset = %d", s);
        last_set = s;
    }
    std::string text_arg(const text_entry &e)
    {
        // Pool number 3 gives the name string3, which has to be declared in the block's
        // declarations; a literal is written in quotes through c_string.
        if (e.pool >= 0) return "string" + std::to_string(e.pool);
        return "\"" + c_string(e.text) + "\"";
    }
    // Inside a generated loop the row is the variable i, so the entry's own row serves just for
    // the loop's start.
    std::string row_arg(int r, bool loop) { return loop ? std::string("i") : std::to_string(row_of(r)); }

    void call(const text_entry &e, bool loop)
    {
        const std::string a = attr_expr(e.attr), r = row_arg(e.row, loop), ce = char_expr(e.attr, e.ch);
        const int c = col_of(e.col);
        switch (e.kind) {
        case k_text:
            src_line(-1, 1, "xdisp_w(%s, %d, %s, %s)", r.c_str(), c, a.c_str(), text_arg(e).c_str());
            break;
        case k_prefix:
            src_line(-1, 1, "ndisp_w(%s, %d, %s, %d, %s)", r.c_str(), c, a.c_str(), e.length, text_arg(e).c_str());
            break;
        case k_hrun:
            src_line(-1, 1, "rephoriz_w(%s, %d, %s, %d, %s)", r.c_str(), c, a.c_str(), e.length, ce.c_str());
            break;
        case k_vrun:
            src_line(-1, 1, "repvert_w(%s, %d, %s, %d, %s)", r.c_str(), c, a.c_str(), e.length, ce.c_str());
            break;
        case k_hline:
            src_line(-1, 1, "underln_w(%s, %d, %s, %d)", r.c_str(), c, a.c_str(), e.length);
            break;
        case k_vline:
            src_line(-1, 1, "upperln_w(%s, %d, %s, %d)", r.c_str(), c, a.c_str(), e.length);
            break;
        }
    }

    // An entry with a group stands for that many rows, itself included; its members are skipped by
    // plain() and tee_lines().
    void loops()
    {
        for (const text_entry &e : t.entries) {
            if (!e.group) continue;
            // A block of equal horizontal runs needs no loop: one fill_w covers group rows by
            // length columns.
            if (e.kind == k_hrun) {
                src_line(-1, 1, "fill_w(%d, %d, %s, %d, %d, %s)", row_of(e.row), col_of(e.col), attr_expr(e.attr).c_str(),
                         e.group, e.length, char_expr(e.attr, e.ch).c_str());
                continue;
            }
            // Written ahead of the for line, so the set is assigned once and not on each turn.
            if (e.kind == k_hline) use_set(e.set);
            // The upper limit is exclusive: window row 4 with a group of 3 gives i = 4, 5 and 6.
            src_line(-1, 0, "for (i = %d; i < %d; i++)", row_of(e.row), row_of(e.row) + e.group);
            src_open(false);
            call(e, true);
            src_close(false, -1);
        }
    }

    void boxes()
    {
        // In the order found: a later box may draw over an earlier one's edge.
        for (const box_entry &b : t.boxes) {
            use_set(b.set);
            src_line(-1, 1, "box_w(%d, %d, %s, %d, %d)", row_of(b.row), col_of(b.col), attr_expr(b.attr).c_str(),
                     b.height, b.width);
        }
    }

    void plain(std::initializer_list<int> kinds)
    {
        // The kinds form the outer loop, so the entries of the first kind listed are written
        // before those of the next; within a kind the table's order holds.
        for (int k : kinds)
            for (const text_entry &e : t.entries)
                if (e.kind == k && !e.group && !e.member) call(e, false);
    }

    void tee_lines()
    {
        // box_set yields 0 to 6 for valid codes, so seven passes reach every set. Going set by set
        // keeps the number of boxset assignments down to one for each set at most.
        for (int s = 0; s < 7; ++s)
            for (const text_entry &e : t.entries)
                if ((e.kind == k_hline || e.kind == k_vline) && e.set == s && !e.group && !e.member) {
                    use_set(s);
                    call(e, false);
                }
    }

    // Draws what no entry or box took. Recorded cells were emptied by record_entry and box cells
    // by sort_entries, so each cell found here needs a call of its own.
    void pokes()
    {
        for (int r = 1; r <= page_rows; ++r)
            for (int c = 1; c <= page_cols; ++c) {
                const std::uint8_t ch = t.image.c(r, c), at = t.image.a(r, c);
                if (is_empty(ch, at)) continue;
                src_line(-1, 1, "poke_w(%d, %d, %s, %s)", row_of(r), col_of(c), attr_expr(at).c_str(),
                         char_expr(at, ch).c_str());
            }
    }
};

}

std::string char_expr(int attr, int ch)
{
    // Code 7 is set 0, element 7, and gives HORIZ; code 18 is set 1, element 7, and gives
    // BHORIZ(1). A code outside 1..77 has set -1, passes both tests and is written as a character
    // constant.
    if (attr & box_bit) {
        const int s = box_set(ch), el = box_element(ch);
        if (s == 0) return element_names[el - 1];
        if (s > 0) return std::string("B") + element_names[el - 1] + "(" + std::to_string(s) + ")";
    }
    return c_char(static_cast<unsigned char>(ch));
}

void write_page(conv_tables &t, int window)
{
    page_writer w{t};
    // The page's declarations open its own block, so that a later page's never
    // follow statements.
    src_open(true);
    // Passed through "%s" so that a percent sign in a declaration is not taken as a format. The
    // register i line follows for the same block, since loops() writes code that uses i.
    for (const std::string &d : t.decls) src_line(-1, 1, "%s", d.c_str());
    if (t.need_i) src_line(-1, 1, "register i");
    src_line(-1, 1, "sel_w(&whdl[%d])", window);
    src_line(-1, 1, "dup_w()");
    // last_set carries over from boxes() to loops() to tee_lines(), so these calls must stay in
    // the order of the text they write.
    w.boxes();
    w.loops();
    w.plain({k_text, k_prefix});
    src_nl();
    w.tee_lines();
    src_nl();
    w.plain({k_hrun, k_vrun});
    w.pokes();
    src_close(true, 0);
}

}
