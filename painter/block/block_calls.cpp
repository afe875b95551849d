// "Last block", "dumP" and "copy From register", and the block commands'
// places in the painter's hooks.
#include "painter/block/block_buffer.h"
#include "painter/block/block_mode.h"
#include "painter/block/block_view.h"
#include "model/canvas/canvas.h"
#include "painter/keybar/pulldowns.h"
#include "painter/painter_hooks.h"
#include "painter/text/text_state.h"
#include "painter/status/status_line.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"

void last_block()
{
    if (blk.row == 0 || cnv.chars == nullptr) return;
    block_go_to(blk.row, blk.col);
    // While this is 1, block_mode skips the marking and works on the rectangle held in blk. It has
    // to be 0 again afterwards, or the next ordinary block command would take the old block too.
    from_last_block = 1;
    blockmode_menu();
    from_last_block = 0;
}

namespace {

void paste_at_cursor(int mode)
{
    const block_buffer &b = mode == 2 ? reg : blk;
    // An empty buffer ends the call before save_undo, so a paste that would do nothing leaves the
    // undo point alone.
    if (b.cells.empty() || cnv.chars == nullptr) return;
    save_undo();
    put_block(cursor_layout_row(), cursor_layout_col(), mode);
    show_fields();
    place_cursor();
}

}

void dump_block() { paste_at_cursor(0); }
void paste_register() { paste_at_cursor(2); }

void install_block_calls()
{
    paint_calls.block_mode = block_mode;
    paint_calls.last_block = last_block;
    paint_calls.dump_block = dump_block;
    paint_calls.paste_register = paste_register;
}
