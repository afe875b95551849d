// The print page's life: allocated for an opened output, cleared, printed,
// freed with the output.
#include "runtime/print/page_state.h"
#include "runtime/print/capabilities.h"

#include <algorithm>

extern "C" {
int prt_boxset = 0;
}

namespace print {

namespace {
int port_of_output = 0;
}

page_buffer &pagebuf()
{
    static page_buffer page;
    return page;
}

std::optional<text_stream> &output()
{
    static std::optional<text_stream> stream;
    return stream;
}

int printer_port() { return port_of_output; }
void set_printer_port(int port) { port_of_output = port; }

// The writers take the page size from the loaded entry; a page allocated
// smaller than that never has a cell outside it touched.
bool on_page(int row, int col)
{
    // The smaller size wins on each axis: a page of 66 lines under an entry of 60 refuses row 61.
    // cell_index checks nothing itself, so this test has to come before its use.
    const page_buffer &p = pagebuf();
    return row >= 1 && col >= 1 && row <= std::min(p.lines, entry_lines()) && col <= std::min(p.cols, entry_cols());
}

unsigned char cell_char(int row, int col) { return on_page(row, col) ? pagebuf().chars[cell_index(row, col)] : 0; }
std::uint16_t cell_attr(int row, int col) { return on_page(row, col) ? pagebuf().attrs[cell_index(row, col)] : 0; }

int printed_length(int row)
{
    int n = std::min(pagebuf().cols, entry_cols());
    if (row < 1 || row > std::min(pagebuf().lines, entry_lines())) return 0;
    // Walks back from the right edge, so blanks before the last word count: text in columns 3 and
    // 4 gives 4, an empty line gives 0. Attributes are not looked at, so underlined blanks at the
    // end of a line are not printed.
    while (n > 0) {
        unsigned char c = cell_char(row, n);
        if (c != ' ' && c != '\0') break;
        --n;
    }
    return n;
}

}

extern "C" {

void alloc_page(int lines, int cols)
{
    print::page_buffer &p = print::pagebuf();
    // Negative sizes become 0 before the cast to size_t, which would turn them into huge counts.
    p.lines = std::max(lines, 0);
    p.cols = std::max(cols, 0);
    const std::size_t cells = static_cast<std::size_t>(p.lines) * static_cast<std::size_t>(p.cols);
    p.chars.assign(cells, 0);
    p.attrs.assign(cells, P_NORMAL);
    // The prolog goes straight to the output, so the entry must be loaded and the output open by
    // now; without an output, out_write drops it.
    if (print::has_cap(print::cap::POSTSCRIPT)) ps_prolog();
}

void clear_page(void)
{
    print::page_buffer &p = print::pagebuf();
    std::fill(p.chars.begin(), p.chars.end(), 0);
    std::fill(p.attrs.begin(), p.attrs.end(), P_NORMAL);
}

void free_page(int)
{
    print::pagebuf() = {};
    // Destroying the stream flushes what it still buffers.
    print::output().reset();
}

void print_page(void)
{
    if (print::has_cap(print::cap::POSTSCRIPT))
        ps_page();
    else
        prn_page();
    if (print::output()) print::output()->flush();
}

}
