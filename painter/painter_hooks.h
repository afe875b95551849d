// The painter's modes that the text core, the key bar and TEXT mode start but
// do not hold themselves (block mode, line drawing, boxes, the row and column
// commands, the attribute tools, ELEMENTS mode). Each is left null until the
// mode that owns it is linked in; a menu item or key whose mode is missing
// then does nothing.
#pragma once

struct painter_hooks {
    // Box pull-down
    void (*elastic_box)() = nullptr;
    void (*drag_mode)() = nullptr;
    void (*box_types)() = nullptr;
    // Color pull-down
    void (*pick_attr)() = nullptr;
    void (*swap_attr)() = nullptr;
    void (*paint_mode)() = nullptr;
    void (*color_page)() = nullptr;
    // Block operations by operation code; moves and copies come with Wrap off.
    void (*block_mode)(int op) = nullptr;
    void (*last_block)() = nullptr;
    void (*dump_block)() = nullptr;       // the block buffer pasted at the cursor
    void (*paste_register)() = nullptr;   // "copy From register"
    // Misc pull-down
    void (*extended_char)() = nullptr;
    void (*repeat_draw)() = nullptr;
    // Delete pull-down: whole rows and columns
    void (*delete_row)() = nullptr;
    void (*insert_row)() = nullptr;
    void (*delete_col)() = nullptr;
    void (*insert_col)() = nullptr;
    void (*erase_eos)() = nullptr;
    // ELEMENTS mode and its key bar
    int (*place_elems)() = nullptr;       // 0 leave, 1 another region, region + 2 go there
    void (*font_prompt)() = nullptr;
    void (*font_field)() = nullptr;
    // TEXT mode's PgUp (-1), PgDn and F2 (+1) where the layout is one page per
    // screen: another screen; null keeps the report's view paging and F2.
    void (*text_page)(int step) = nullptr;
    // Help messages; the help system in the programs, a recorder in tests.
    void (*help)(int number) = nullptr;
};

extern painter_hooks paint_calls;

// Help message number through the hook (help_msg when none is set).
void paint_help(int number);
