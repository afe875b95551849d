// The keys that end any field: Enter, Tab, Esc, the arrows, Home, End, the page
// keys and F1 to F10.
#include "field.h"

extern "C" int is_exit_key(int key)
{
    return (key >= K_CR && key <= K_ESC) || (key >= K_LEFT && key <= K_DOWN) || (key >= K_HOME && key <= K_F10);
}
