// Undo and the save buffer: whole page pairs copied between the planes.
#include "painter/text/undo.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "painter/text/text_state.h"
#include "painter/status/status_line.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <cstring>

namespace {

// Copies the page's characters and attributes as one block between page_buf and the undo, swap and
// save buffers. undo_page exchanges rather than copies, so undo_chars then holds the state just
// left; restore_screen takes an undo point first and can be undone itself.
std::size_t pair_bytes() { return 2u * cnv.plane_size; }

// save_undo asks for the swap buffer too, so no undo point is taken that undo_page could not use.
bool have_undo() { return cnv.undo_pair && cnv.undo_chars != nullptr && cnv.swap_chars != nullptr && page_buf != nullptr; }
bool have_save() { return cnv.save_pair && cnv.save_chars != nullptr && page_buf != nullptr; }

void show_no_save_box()
{
    int box = 0;
    ncreate_w(10, 26, 5, 28, &box);
    frame_w(0, REVVID);
    xdisp_w(2, 2, REVVID, "   Not Enough Memory !    ");
    xdisp_w(3, 2, REVVID, "  Save Screen NOT Active. ");
    xdisp_w(4, 2, REVVID, "    Press any key...      ");
    inchar();
    drop_w(&box);
}

}

void save_undo()
{
    if (!have_undo()) return;
    std::memcpy(cnv.undo_chars, page_buf, pair_bytes());
    // Saved along with the text, so that undo_page swaps in positions that match it.
    if (page_calls.save_elem_positions != nullptr) page_calls.save_elem_positions();
}

void undo_page()
{
    if (!have_undo()) return;
    std::memcpy(cnv.swap_chars, page_buf, pair_bytes());
    std::memcpy(page_buf, cnv.undo_chars, pair_bytes());
    std::memcpy(cnv.undo_chars, cnv.swap_chars, pair_bytes());
    show_rows();
    if (page_calls.swap_elem_positions != nullptr) page_calls.swap_elem_positions();
    show_fields();
    place_cursor();
}

void save_screen()
{
    if (have_save())
        std::memcpy(cnv.save_chars, page_buf, pair_bytes());
    else
        show_no_save_box();
    sel_view_w();
}

void restore_screen()
{
    if (!have_save()) return;
    save_undo();
    // Text and attributes come back; the element positions stay as they are.
    std::memcpy(page_buf, cnv.save_chars, pair_bytes());
    show_rows();
    show_fields();
    place_cursor();
}
