// Yes/No and Yes/No/Cancel questions: a message box with a choice bar of the
// key-label words on its last text row.
#include "wexlo.h"
#include "runtime/msgbox/box_layout.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstring>

namespace {

// How a question lays out its words: the starting width is their lengths plus
// width_extra (at least min_width); they are centred as a span of their
// lengths plus span_extra, two columns apart.
struct question_layout {
    int width_extra;
    int min_width;
    int span_extra;
};

// Asks text with the words as choices; the index taken, or -1.
int ask(const std::string &text, const std::array<char *, 3> &words, int count, question_layout layout)
{
    int lengths = 0;
    for (int i = 0; i < count; ++i) lengths += static_cast<int>(std::strlen(words[i]));
    const wexlo::message_box box(text, 5, std::max(lengths + layout.width_extra, layout.min_width));
    const wexlo::box_shape &s = box.shape();

    std::array<choice_item, 4> items{};
    int col = std::max((s.text_width - (lengths + layout.span_extra)) / 2 + 1, 2);
    for (int i = 0; i < count; ++i) {
        items[i] = {s.height - 1, col, words[i]};
        col += static_cast<int>(std::strlen(words[i])) + 2;
    }
    // In the reverse-video box the selected word stands out in normal video.
    items[count] = {REVVID, NORMAL, nullptr};
    return choice_bar(items.data(), 0, -1);
}

}

extern "C" {

int yesno(int, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = wexlo::format_message(format, ap);
    va_end(ap);
    return ask(text, {yes_prompt, no_prompt, nullptr}, 2, {1, 6, 2}) == 0 ? 1 : 0;
}

int yesnocancel(int, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = wexlo::format_message(format, ap);
    va_end(ap);
    switch (ask(text, {yes_prompt, no_prompt, cancel_prompt}, 3, {2, 13, 4})) {
    case 0: return 1;
    case 1: return 0;
    default: return -1;
    }
}

}
