// The Misc pull-down's rewritable items.
#include "painter/keybar/misc_labels.h"
#include "model/canvas/canvas.h"

#include <cstring>

// Texts are padded with blanks to 22 characters, so a rewrite leaves the item's width unchanged.
misc_label wrap_label = "toggle Wrap OFF       ";
misc_label wp_label = "toggle wP Mode ON     ";
misc_label full_screen_label = "full Screen mode ON   ";

void set_misc_label(misc_label &label, const char *text)
{
    // strncpy cuts longer text at 22 characters and then writes no terminator, which is why the
    // next line sets it.
    std::strncpy(label, text, misc_label_len);
    label[misc_label_len] = '\0';
}

void sync_misc_labels()
{
    set_misc_label(wrap_label, cnv.wrap ? "toggle Wrap OFF       " : "toggle Wrap ON        ");
    set_misc_label(wp_label, cnv.wp ? "toggle wP Mode OFF    " : "toggle wP Mode ON     ");
    set_misc_label(full_screen_label, cnv.full_screen ? "full Screen mode OFF  " : "full Screen mode ON   ");
}
