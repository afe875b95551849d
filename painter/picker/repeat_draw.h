// Repeat and colour painting: the last typed character or the current
// attribute left on every cell the cursor reaches.
#pragma once

// "Repeat ( drag mode )".
void repeat_draw();
// "change colors using Drag mode".
void paint_mode();
