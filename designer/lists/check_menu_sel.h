#pragma once

namespace designer {
// 0 when the menu items (list 17) have a Used item; otherwise the message and 1.
int check_menu_sel();
}
