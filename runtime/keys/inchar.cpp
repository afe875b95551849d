// Reading keys: the type-ahead queue first, then the mouse and the keyboard.
#include "wexlo.h"
#include "runtime/platform/input_queue.h"

#include <deque>

namespace {
// Built on first use, so a push_key during static initialisation already finds a queue.
std::deque<int> &type_ahead()
{
    static std::deque<int> q;
    return q;
}
}

namespace wexlo {
void clear_type_ahead() { type_ahead().clear(); }
}

extern "C" {

void push_key(int key) { type_ahead().push_back(key); }

int key_ready(void) { return platform::dos_key_ready() ? 1 : 0; }

int poll_key(void)
{
    // key_ready does not look at queued keys, hence the separate test.
    if (!type_ahead().empty() || key_ready()) return inchar();
    return 0;
}

int inchar(void)
{
    if (!type_ahead().empty()) {
        const int k = type_ahead().front();
        type_ahead().pop_front();
        return k;
    }
    for (;;) {
        refresh_w();
        mouse_show(1);
        if (int m = mouse_poll()) return m;
        const platform::keystroke ks = platform::bios_read_key();
        // Bytes from 128 up turn negative and so go on to map_key, which returns them negative
        // too: 0xE1 gives -31.
        const int ch = static_cast<signed char>(ks.ch);
        if (ch > 31) return ch;
        if (ch == 3) {
            // The box reads its key through inchar; another Ctrl-C there returns at once and
            // reading goes on.
            break_prompt();
            continue;
        }
        return map_key(ks.scan, ks.ch);
    }
}

}
