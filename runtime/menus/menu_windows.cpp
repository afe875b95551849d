// The windows the engine selects and removes by their handle variables.
#include "runtime/menus/menu_engine.h"

extern "C" void drop_w(int *handle)
{
    // A handle whose window is already gone must not cost the caller its
    // current window.
    if (top_w(handle)) delete_w();
    *handle = 0;
}

extern "C" void sel_bar_w(int flag)
{
    if (flag) sel_w(&menu_bar_w);
}
