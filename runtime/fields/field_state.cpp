// The engine's globals and the display buffer that fmt_text hands out.
#include "runtime/fields/field_state.h"

namespace fields {

engine_state &engine()
{
    static engine_state state;
    return state;
}

char *display_buffer()
{
    static char buffer[display_chars + 1];
    return buffer;
}

}
