// The Misc pull-down's items that name the state they switch to; the toggles
// rewrite them in place. Every designer's Misc table points at these texts.
#pragma once
#include <cstddef>

inline constexpr std::size_t misc_label_len = 22;
using misc_label = char[misc_label_len + 1];

extern misc_label wrap_label;          // "toggle Wrap OFF       " while Wrap is on
extern misc_label wp_label;            // "toggle wP Mode ON     " while wP is off
extern misc_label full_screen_label;   // "full Screen mode ON   " in the normal view

void set_misc_label(misc_label &label, const char *text);
// All three as the canvas's Wrap, wP and full-screen flags stand now.
void sync_misc_labels();
