// The key line of the list window: the program's own, or the report designer's.
#include "runtime/listwin/listwin_state.h"

namespace {

// Paints the key line for the current list: a key_labels callback in the style takes over entirely
// when set, otherwise add_fn and then cur_lst decide which labels appear.
constexpr int conditions_list = 16;
constexpr int menu_items_list = 17;

void report_key_labels()
{
    // Tested before cur_lst, so list 16 with an add_fn gets the add, delete and change labels, not
    // "Conditions".
    if (add_fn != nullptr)
        keys_w(K_F1, help_prompt, ' ', toggle_prompt, K_F3, "Region", K_F4, "Process", K_F5, "^A^dd", K_F6, "^D^el",
               K_F7, "^C^hg", K_ESC, "e^X^it", 0);
    else if (cur_lst == conditions_list)
        keys_w(K_F1, help_prompt, ' ', toggle_prompt, K_F4, "Conditions", K_ESC, "e^X^it", 0);
    else if (cur_lst == menu_items_list)
        keys_w(K_F1, help_prompt, ' ', toggle_prompt, K_F4, "Processes", K_ESC, "e^X^it", 0);
    else
        keys_w(K_F1, help_prompt, ' ', toggle_prompt, K_F3, "Region", K_F4, "Process", K_ESC, "e^X^it", 0);
}

}

extern "C" void lst_key_labels(void)
{
    if (listwin::state.style.key_labels != nullptr)
        listwin::state.style.key_labels();
    else
        report_key_labels();
}
