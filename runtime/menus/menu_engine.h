// What the bar and the pull-downs share: the table helpers, the choice copy
// that the choice display draws, mouse levels and zones, and the pull-down
// window.
#pragma once
#include "wexlo.h"
#include "runtime/msgbox/choice_state.h"

#include <memory>

namespace wexlo::menus {

// A popup pull-down opens at depth 1 (the report designer's engine), or, set,
// in the window slot of the depth that is current (the screen designer's,
// whose painter runs from a bar command without a pull-down).
extern bool popup_keeps_depth;

// Entries before the terminator (0 for no table).
int count_entries(const menu_item *menu);
// The remembered selection kept in the terminator's submenu field: an index
// stored as a pointer-sized number, of which the low 16 bits count.
int remembered(const menu_item *menu, int n);
void remember(menu_item *menu, int n, int index);
// The entry whose hot letter is key, a lower-case letter counting as its
// capital; -1 for none.
int entry_for_key(const menu_item *menu, int n, int key);
// index moved by steps entries over n, wrapping at both ends.
int wrap_index(int index, int steps, int n);

// Help on '?' and F1; the help system in the programs, a recorder in tests.
extern void (*menu_help)(int number);

// The choice display's copy of a menu: positions shifted by (drow, dcol), the
// terminator (with its attributes) copied as it stands. Taken from the
// library's allocator, so running out ends the program as everywhere else.
struct choice_free {
    void operator()(choice_item *items) const;
};
using choice_array = std::unique_ptr<choice_item[], choice_free>;
choice_array make_choices(const menu_item *menu, int n, int drow, int dcol);

// Draws the entries with the current one highlighted; pressed draws it in the
// hot-letter attribute instead, the look of an entry being chosen.
void draw_entries(const choice_item *items, int *index, bool pressed);

// The choice display's hot-letter attribute held at BOLD while a pull-down
// runs from the bar, whatever a caller set it to.
class bold_hot_letters {
public:
    bold_hot_letters() : saved_(choice_state().hot_attr) { choice_state().hot_attr = BOLD; }
    ~bold_hot_letters() { choice_state().hot_attr = saved_; }
    bold_hot_letters(const bold_hot_letters &) = delete;
    bold_hot_letters &operator=(const bold_hot_letters &) = delete;

private:
    int saved_;
};

// A menu's mouse level, raised for as long as the menu runs and lowered with
// its zones on every way out. A popup menu ignores the zones below it.
class zone_level {
public:
    explicit zone_level(bool popup)
    {
        ++mouse_level;
        if (popup) mouse_min_level(mouse_level);
    }
    ~zone_level() { mouse_delete_level(mouse_level--); }
    zone_level(const zone_level &) = delete;
    zone_level &operator=(const zone_level &) = delete;
};

// One zone per entry over its label at screen row (row + drow) and column
// (col + dcol), acting as its hot letter, with its index as value.
void add_entry_zones(const menu_item *menu, int n, int drow, int dcol);
// The zone hit test for a mouse event, setting *index; on the key line a
// scratch value stands in, so that a key's zone leaves the entry alone.
void hit_test(int *index, int event);

// The pull-down window of a menu and where its entries go in it.
struct pull_geometry {
    int row, col;       // top-left corner on the screen, from 1
    int nrows, ncols;
    int drow, dcol;     // entry (row, col) + (drow, dcol) = its window position
    int zone_drow;      // entry row + zone_drow = the screen row of its zone
};
pull_geometry pull_window_geometry(const menu_item *menu, int n, const char *title);
// Creates the window into *handle, shows the key line, the frame and the title.
void open_pull_window(const pull_geometry &g, int *handle, int with_exit, const char *title);

}
