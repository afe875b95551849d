// The key line of a menu.
#include "runtime/menus/menu_engine.h"

extern "C" void menu_keys(int with_exit)
{
    if (with_exit) keys_w(K_F1, help_prompt, K_CR, select_prompt, K_ESC, exit_prompt, 0);
    else keys_w(K_F1, help_prompt, K_CR, select_prompt, 0);
}
