// errmsg, the box for a problem the user can fix, and infomsg, the box that
// stays only until the next refresh.
#include "wexlo.h"
#include "runtime/msgbox/box_layout.h"
#include "wexlo.h"

#include <cstdarg>

extern "C" {

int errmsg(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = wexlo::format_message(format, ap);
    va_end(ap);
    if (wexlo::message_to_error_stream(text)) return 1;

    const wexlo::message_box box(text, 5, 2);
    const wexlo::box_shape &s = box.shape();
    cdisp_w(s.height - 1, 1, NORMAL, s.width, "%s", ok_prompt);
    cursor_w(s.height - 1, (s.width + 1) / 2);
    for (;;) {
        const int k = inchar();
        if (k == K_CR || k == K_ESC || k == M_RELEASE || k == 'o' || k == 'O' || k == 0) break;
    }
    return 1;
}

void infomsg(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = wexlo::format_message(format, ap);
    va_end(ap);
    if (wexlo::message_to_error_stream(text)) return;

    const wexlo::message_box box(text, 3, 1);
    refresh_w();
}

}
