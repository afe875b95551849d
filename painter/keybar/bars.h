// The items the designers' TEXT and ELEMENTS bars are made of, and the report
// designer's bars; the screen and batch designers build theirs from the same
// items in their own folders.
#pragma once
#include "painter/keybar/key_bar.h"
#include "painter/keybar/pulldowns.h"
#include "painter/painter_hooks.h"
#include "wexlo.h"

namespace bars {

constexpr char *label(const char *text) { return const_cast<char *>(text); }

inline constexpr menu_item end_of_bar{NORMAL, REVVID, nullptr, nullptr, nullptr, 0};

template <int N>
void help() { paint_help(N); }

// An ELEMENTS item stands for a key of ELEMENTS mode.
template <int Key>
void key_of() { set_bar_key(Key); }

// TEXT mode reads the Esc next and ends, as after the Esc key.
void leave_text();
// The report areas' region choice, as F2.
void switch_area();

// The TEXT bar; only its Switch item differs between the report and the
// screen designer.
template <void (*Switch)()>
inline menu_item text_bar[11] = {
    {1, 1, label(" Help "), nullptr, help<140>, 140},
    {1, 8, label(" Element "), nullptr, leave_text, 140},
    {1, 18, label(" Switch "), nullptr, Switch, 140},
    {1, 27, label(" Box "), nullptr, box_menu, 140},
    {1, 33, label(" Color "), nullptr, color_menu, 140},
    {1, 41, label(" blocK "), nullptr, block_menu, 140},
    {1, 49, label(" Delete "), nullptr, delete_menu, 140},
    {1, 58, label(" Misc "), nullptr, misc_menu, 140},
    {1, 65, label(" cuRsor "), nullptr, cursor_menu, 140},
    {1, 74, label(" Undo "), nullptr, undo_menu, 140},
    end_of_bar,
};

inline menu_item *const report_text = text_bar<switch_area>;
extern menu_item report_elements[];

}
