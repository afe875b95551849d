// The four toggles of the Misc pull-down.
#pragma once

void toggle_elem_display();   // "toggle element Display"
void toggle_mono();           // "toggle Mono/color"
void toggle_wrap();           // "toggle Wrap": its item then offers the other state
void toggle_wp();             // "toggle wP Mode"
