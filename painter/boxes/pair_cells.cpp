// Reading cells back from the undo and swap copies.
#include "painter/boxes/pair_cells.h"
#include "model/canvas/cells.h"
#include "model/canvas/planes.h"

#include <cstring>

namespace {

// The planes' offsets within page_buf hold for the copies too. With characters at offset 0,
// attributes at 2000 and a cell at 85, the copy is read at 85 and 2085.
std::optional<cell_value> copy_cell(const std::uint8_t *pair, int row, int col)
{
    // These tests must precede the pointer arithmetic, which needs both buffers and a cell inside
    // the layout.
    if (!have_copies() || pair == nullptr || cnv.chars == nullptr || !in_layout(row, col)) return std::nullopt;
    const std::size_t at = cell_at(row, col);
    const auto chars = static_cast<std::size_t>(cnv.chars - page_buf);
    const auto attrs = static_cast<std::size_t>(cnv.attrs - page_buf);
    return cell_value{pair[chars + at], pair[attrs + at]};
}

}

bool have_copies()
{
    return cnv.undo_pair && cnv.undo_chars != nullptr && cnv.swap_chars != nullptr && page_buf != nullptr;
}

std::optional<cell_value> undo_cell(int row, int col) { return copy_cell(cnv.undo_chars, row, col); }
std::optional<cell_value> swap_cell(int row, int col) { return copy_cell(cnv.swap_chars, row, col); }

void page_to_swap()
{
    // Twice plane_size covers the character plane and the attribute plane.
    if (have_copies()) std::memcpy(cnv.swap_chars, page_buf, 2u * cnv.plane_size);
}
