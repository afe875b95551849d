/*
 * Chooses the key line for the batch's lists from the shared list state and hands it to the list
 * window as part of a style.
 */
#include "batch/lists/batch_keys.h"
#include "model/records/lst_no.h"
#include "wexlo.h"

namespace batch {

namespace {

void key_labels()
{
    // This test comes first, so whenever an add function is set its editing keys are shown,
    // whichever list is current.
    if (add_fn != nullptr)
        keys_w(K_F1, help_prompt, ' ', toggle_prompt, K_F4, "Process", K_F5, "^A^dd", K_F6, "^D^el", K_F7, "^C^hg",
               K_ESC, "e^X^it", 0);
    else if (cur_lst == lst_no::conditions)
        keys_w(K_F1, help_prompt, ' ', toggle_prompt, K_F4, "Conditions", K_ESC, "e^X^it", 0);
    else if (cur_lst == lst_no::extras)
        keys_w(K_F1, help_prompt, ' ', toggle_prompt, K_F4, "Process", K_ESC, "e^X^it", 0);
    else
        keys_w(K_F1, help_prompt, ' ', toggle_prompt, K_F3, "Order", K_F4, "Process", K_ESC, "e^X^it", 0);
}

// The report designer's row clearing and Space behaviour with the batch's keys.
const lst_style style = {key_labels, 29, 0};

}

void install_list_keys() { set_lst_style(&style); }

}
