// The engine's state, one copy shared by every menu.
#include "runtime/menus/menu_engine.h"

extern "C" {
int menu_steps = 0;
int menu_bar_w = 0;
int menu_reselect = 0;
char *menu_title = nullptr;
int menu_popup = 0;
int menu_depth = 0;
int menu_w[MENU_DEPTHS] = {};
}

namespace wexlo::menus {
bool popup_keeps_depth = false;
void (*menu_help)(int number) = help_msg;
}
