// The step keys for moving or sizing a box by steps, and the box sizing that
// follows them or the mouse.
#pragma once

inline constexpr int step_help = 40;

// Reads keys until one gives a step: 1 with the row and column step set
// (a repeat count typed as digits multiplies it), 0 to end (F2, F3, F5-F10
// are pushed back for the caller first), or K_F4 for the caller to handle.
int step_keys(int &drow, int &dcol);
// The same, with the mouse driving the box whose top-left corner is at screen
// (row, col): once the pointer moves, the step is its distance from the
// corner; a button pressed ends with its release.
int step_keys(int &drow, int &dcol, int row, int col);

// One sizing step of a box at screen (top, left), its width and height frame
// included, inside the view's screen rectangle: Left and Up shrink (down to
// 3), Right and Down grow (while the box stays inside), a free pointer right
// of and below the corner sets the size that reaches it. True when the size
// changed; false when the sizing ends (Enter, Esc, a mouse release), with
// *ended set.
struct view_rect {
    int top, left, bottom, right;   // screen cells, inclusive
};
bool size_step(int top, int left, int &width, int &height, const view_rect &view, bool *ended);
