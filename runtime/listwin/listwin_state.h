// The list window's own state beside the public parameters (wexlo/listwin.h):
// the page shown, the slot selected last and what the program registered.
#pragma once
#include "wexlo.h"
#include "wexlo/listwin.h"

namespace listwin {

// The entry whose Change or F4 hook runs: its "*" marker outlives a redraw of
// the rows by the hook.
struct busy_entry {
    const lst_slot *slot = nullptr;
    int row = 0;
    bool deleted = false;
};

struct engine_state {
    int page = 1;             // page shown, counting fixed-size pages from the head
    int last_selected = -1;   // slot sel_lst made current last
    lst_style style{};
    lst_swap_fns swap{};
    busy_entry busy{};
};

extern engine_state state;

// The report designer's look, which every program has until it registers its own.
extern const lst_style report_style;

// The slot of the current list, or nullptr when cur_lst names none.
lst_slot *current_slot();
int page_size();

// Everything as at program start: parameters, callbacks, page, registrations.
void reset_engine();

}
