// What the Copy, Rename and Delete dialogs hold while they run: the
// directory list and the pick window's context, released on every way out.
#pragma once
#include "wexlo.h"

namespace families {

// The pickers show an entry by its base name.
inline const char *show_base(const void *element) { return base_name(static_cast<const dir_entry *>(element)->name); }

struct dialog_lists {
    int list;
    int pick_window = 0;   // the pick window's handle; its address keys the pick context
    explicit dialog_lists(int l) : list(l) {}
    ~dialog_lists()
    {
        free_pick(&pick_window);
        delete_ll(list);
    }
    dialog_lists(const dialog_lists &) = delete;
    dialog_lists &operator=(const dialog_lists &) = delete;
};

}
