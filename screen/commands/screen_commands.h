// The screen designer's own commands of the menu bar.
#pragma once

namespace screen {

// Design: the painter over the definition's screens, run straight from the bar.
void cmd_painter();

}

// The letters of the screen program's menu items, which the batch designer
// shares.
inline constexpr const char *screen_menu_letters = "ACDSFLNPK><XO";
