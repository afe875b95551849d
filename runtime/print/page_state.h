// The print page (one per program) and the output it is written to.
#pragma once
#include "runtime/print/text_stream.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace print {

struct page_buffer {
    int lines = 0, cols = 0;                 // as allocated
    std::vector<unsigned char> chars;        // lines × cols; NUL prints as a blank
    std::vector<std::uint16_t> attrs;        // lines × cols print attribute words
};

// The page; 0 × 0 before alloc_page and after free_page, so that drawing then
// changes nothing.
page_buffer &pagebuf();
// The output opened last; nothing before open_outdev and after free_page.
std::optional<text_stream> &output();

inline void out_write(std::string_view bytes)
{
    if (output()) output()->write(bytes);
}
inline void out_put(char c)
{
    if (output()) output()->put(c);
}

// The cell at row and column from 1, when it lies on the page and inside the
// loaded entry's page size (the size the writers print).
bool on_page(int row, int col);
inline std::size_t cell_index(int row, int col)
{
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(pagebuf().cols) +
           static_cast<std::size_t>(col - 1);
}

// The printed length of a line from 1: the cells up to the last one that is
// neither a blank nor NUL, within the loaded entry's width.
int printed_length(int row);
unsigned char cell_char(int row, int col);
std::uint16_t cell_attr(int row, int col);

// The serial port (0 is COM1) of the output opened last, for the
// critical-error handler; 0 at start.
int printer_port();
void set_printer_port(int port);

}
