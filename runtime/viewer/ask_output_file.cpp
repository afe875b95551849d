// The output file name dialog: one field of up to eight characters.
#include "field.h"

#include <cstring>

namespace {
int ask_w = 0;
constexpr int name_length = 8;
constexpr int name_help = 13;
}

extern "C" void ask_output_file(char *name)
{
    constexpr int width = 20;
    ask_w = 0;
    ncreate_w(9, 30, 3, width, &ask_w);
    frame_w(boxset, BOLD);
    cdisp_w(1, 1, BOLD, width, "%s", " Output file ");

    char value[name_length + 1] = {};
    std::strncpy(value, name, name_length);
    char picture[] = "Cccccccc";
    FIELD f = {2, 7, 0, value, picture, name_help, name_length, 0, REVVID, NORMAL, 0,
               nullptr, text_input, nullptr, nullptr};
    input_wx(&f, K_DOWN, 0);
    sel_w(&ask_w);
    delete_w();
    // Ended with its terminator, so that a longer name before leaves no tail.
    std::memcpy(name, value, std::strlen(value) + 1);
}
