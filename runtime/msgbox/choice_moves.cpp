// Where the keys lead in a choice bar: the hot key of a label, and the choice
// an arrow key moves to by the choices' places.
#include "wexlo.h"
#include "runtime/msgbox/choice_state.h"

namespace {

using wexlo::count_choices;

bool is_hot(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '!'; }

int step(int index, int dir, int n) { return ((index + dir) % n + n) % n; }

// Right (dir 1) and Left (dir -1): along the current row only.
int across(const choice_item *items, int n, int current, int dir)
{
    const choice_item &cur = items[current];
    int nearest = -1, wrap = -1;
    for (int i = 0; i < n; ++i) {
        if (i == current || items[i].row != cur.row) continue;
        if ((items[i].col - cur.col) * dir > 0 && (nearest < 0 || (items[i].col - items[nearest].col) * dir < 0))
            nearest = i;
        // Leftmost for Right, rightmost for Left.
        if (wrap < 0 || (items[i].col - items[wrap].col) * dir < 0) wrap = i;
    }
    if (wrap < 0) return step(current, dir, n);   // alone on its row
    return nearest >= 0 ? nearest : wrap;
}

// Whether i is a better target than best among rows in the direction: a nearer
// row, or on the same row the current choice's column.
bool closer_row(const choice_item *items, int i, int best, int dir, int col)
{
    if (best < 0) return true;
    const int d = (items[i].row - items[best].row) * dir;
    if (d != 0) return d < 0;
    return items[i].col == col && items[best].col != col;
}

// Down (dir 1) and Up (dir -1).
int updown(const choice_item *items, int n, int current, int dir)
{
    const choice_item &cur = items[current];
    const int next = current + dir;
    if (next >= 0 && next < n && items[next].row == cur.row && items[next].col == cur.col) return next;
    int nearest = -1, wrap = -1;
    bool one_row = true;
    for (int i = 0; i < n; ++i) {
        if (i == current) continue;
        if (items[i].row != cur.row) one_row = false;
        if ((items[i].row - cur.row) * dir > 0 && closer_row(items, i, nearest, dir, cur.col)) nearest = i;
        // Topmost for Down, bottommost for Up.
        if (closer_row(items, i, wrap, dir, cur.col)) wrap = i;
    }
    if (nearest >= 0) return nearest;
    if (one_row) return step(current, dir, n);
    return wrap;
}

}

extern "C" {

int hot_key(const char *text, int *position)
{
    int scratch = 0;
    if (position == nullptr) position = &scratch;
    *position = 0;
    if (text == nullptr) return 0;
    const char *shown = wexlo::shown_label(text);
    int start = 0;
    while (shown[start] == ' ') ++start;
    for (int i = start; shown[i] != '\0'; ++i) {
        if (is_hot(static_cast<unsigned char>(shown[i]))) {
            *position = i;
            return shown[i];
        }
    }
    *position = start;
    // Characters beyond ASCII compare as inchar gives them: signed bytes.
    const int c = static_cast<signed char>(shown[start]);
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

int move_choice(const choice_item *items, int current, int key)
{
    if (key != K_RIGHT && key != K_LEFT && key != K_DOWN && key != K_UP) return current;
    const int n = count_choices(items);
    if (n == 0) return current;
    // An index out of range starts where the display would show it.
    if (current < 0) current = n - 1;
    else if (current >= n) current = 0;
    switch (key) {
    case K_RIGHT: return across(items, n, current, 1);
    case K_LEFT: return across(items, n, current, -1);
    case K_DOWN: return updown(items, n, current, 1);
    default: return updown(items, n, current, -1);
    }
}

}
