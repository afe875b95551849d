// The message box shared by errmsg, infomsg and the questions: the formatted
// text, the box's size and place, and the box window itself.
#pragma once
#include "runtime/window/window_state.h"

#include <cstdarg>
#include <string>

namespace wexlo {

// The message buffer holds 512 bytes: at most 511 characters of text.
constexpr int message_bytes = 512;

struct box_shape {
    int top = 1, left = 1;       // screen row and column, from 1
    int height = 0, width = 0;   // rows and columns of the box, frame included
    int text_width = 0;          // columns of text on each row
};

// Formats a message; longer results are cut to the buffer.
std::string format_message(const char *format, va_list ap)
#ifdef __GNUC__
    __attribute__((format(printf, 1, 0)))
#endif
    ;

// The box for text with the given starting height and width, on the screen.
box_shape shape_box(const std::string &text, int start_height, int start_width);

// While the window system is not up, messages go to the error stream: true
// when this one did.
bool message_to_error_stream(const std::string &text);

// A box showing text in a window of its own. When it goes, the window the
// caller was drawing in is current again.
class message_box {
public:
    message_box(const std::string &text, int start_height, int start_width);
    ~message_box();
    message_box(const message_box &) = delete;
    message_box &operator=(const message_box &) = delete;

    const box_shape &shape() const { return shape_; }

private:
    box_shape shape_;
    winrec *caller_ = nullptr;
    int *caller_handle_ = nullptr;
};

}
