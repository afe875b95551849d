// The message box: its size from the text, its place in the middle of the
// screen, and the text in reverse video with "^" toggling bold.
#include "wexlo.h"
#include "runtime/msgbox/box_layout.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace wexlo {

namespace {

bool still_shown(const winrec *w)
{
    for (const winrec *s = stack_head; s != nullptr; s = s->next)
        if (s == w) return !(s->flags & win_deleted);
    return false;
}

}

std::string format_message(const char *format, va_list ap)
{
    if (format == nullptr) return {};
    std::array<char, message_bytes> buffer{};
    if (std::vsnprintf(buffer.data(), buffer.size(), format, ap) < 0) return {};
    return buffer.data();
}

box_shape shape_box(const std::string &text, int start_height, int start_width)
{
    const int room = std::max(w_ncols - 4, 1);
    int newlines = 0, widest = 0, wrapped = 0, line = 0;
    // Every line longer than the screen allows takes rows of its own, not only the widest.
    const auto end_line = [&] {
        widest = std::max(widest, line);
        if (line > room) wrapped += (line + room - 1) / room - 1;
        line = 0;
    };
    for (const char c : text) {
        if (c == '\n') {
            ++newlines;
            end_line();
        } else if (c != '^') {
            ++line;
        }
    }
    end_line();

    box_shape s;
    s.text_width = std::min(std::max(widest, start_width), room);
    s.width = s.text_width + 4;
    // The key line stays free: a question's choice bar draws it below the box.
    const int last_row = w_nrows - 1;
    s.height = std::min(start_height + newlines + wrapped, last_row);
    // Centred by the box's own size and kept on the screen.
    s.top = std::clamp(w_nrows / 2 - (s.height / 2 - 1), 1, std::max(last_row - s.height + 1, 1));
    s.left = std::clamp(w_ncols / 2 - (s.width / 2 - 1), 1, std::max(w_ncols - s.width + 1, 1));
    return s;
}

bool message_to_error_stream(const std::string &text)
{
    if (windows_up) return false;
    std::fputs(text.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    return true;
}

message_box::message_box(const std::string &text, int start_height, int start_width)
    : shape_(shape_box(text, start_height, start_width)), caller_(current_w),
      caller_handle_(current_w != nullptr ? current_w->handle : nullptr)
{
    create_w(shape_.top, shape_.left, shape_.height, shape_.width);
    clear_w(REVVID, ' ');
    frame_w(0, REVVID);
    int row = 2, col = 3, attr = REVVID;
    for (const char c : text) {
        if (c == '^') {
            attr = attr == REVVID ? BOLD : REVVID;
            continue;
        }
        if (c == '\n') {
            ++row;
            col = 3;
            continue;
        }
        if (col > shape_.width - 2) {
            ++row;
            col = 3;
        }
        // Rows past the box (a message taller than the screen) are refused by poke_w.
        poke_w(row, col++, attr, static_cast<signed char>(c));
    }
}

message_box::~message_box()
{
    delete_w();
    // delete_w makes the window below the box current; the caller may have been
    // drawing in another one.
    if (caller_handle_ != nullptr && sel_w(caller_handle_)) return;
    if (still_shown(caller_)) make_current(caller_);
}

}
