// The painter's key bar: one row at the top of the screen, the ELEMENTS bar
// (0) in ELEMENTS mode and the TEXT bar (1) in TEXT mode, run as a menu bar
// by '/', the menu mouse event or a click on it. Its window is the menu
// engine's bar window, made on first use and kept until design mode ends.
#pragma once

inline constexpr int elements_bar = 0;
inline constexpr int text_bar = 1;

// Makes the bar window when there is none and draws the bar, not running it.
void show_key_bar(int which);
// Blanks the row, draws the separators and lets the menu engine draw the
// labels and hot letters; the current item is highlighted only when active.
void draw_key_bar(int which, int active);
// Runs the bar until an item's action returns or Esc. Returns the key the
// chosen ELEMENTS item stands for (F3 for " Text " ...), which ELEMENTS mode
// handles as if typed; 0 when none.
int run_key_bar(int which);
void hide_key_bar();
bool key_bar_shown();

// Used by the bars' items: the key the chosen item stands for.
void set_bar_key(int key);
