// What the choice display remembers between calls, and the pieces of a choice
// the display and the bar share.
#pragma once
#include "wexlo.h"

namespace wexlo {

struct choice_memory {
    const choice_item *table = nullptr;   // the table drawn last
    int selected = 0;                     // its selected index then
    int last = -1;                        // index of its last choice
    int hot_attr = BOLD;                  // hot characters, and a choice when taken
};

choice_memory &choice_state();

// Choices before the closing item (whose text is NULL).
int count_choices(const choice_item *items);
// The label as shown: without the push button's "~".
const char *shown_label(const char *text);
bool is_push_button(const choice_item &item);
// Writes the shown label in attr with its hot character in hot.
void draw_choice(const choice_item &item, int attr, int hot);

}
