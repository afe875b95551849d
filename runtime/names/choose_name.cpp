// The name chooser: names laid out ten to a column in a popup over the choice
// bar.
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int most_names = 64;
constexpr int per_column = 10;
constexpr int cut_width = 10;     // names are cut to this when there are more than 20
constexpr int name_help = 2;

int names_w = 0;
// One place more than the names, for the closing item.
std::array<choice_item, most_names + 1> items;

// Fills columns downward inside the frame, below the title. With w 10, name 13 goes to row 13 % 10
// + 2 = 5 and column 1 * 11 + 2 = 13.
void lay_out(char **names, int count, int w)
{
    for (int j = 0; j < count; ++j) items[j] = {j % per_column + 2, j / per_column * (w + 1) + 2, names[j]};
    items[count] = {NORMAL, REVVID, nullptr};
}

int longest(char **names, int count)
{
    int w = 0;
    for (int j = 0; j < count; ++j) w = std::max(w, static_cast<int>(std::strlen(names[j])));
    return w;
}

}

// Takes a 0-based current index but returns a 1-based number; Escape or Tab in the bar gives back
// current + 1. The match question is asked only when match points to a value of 0 or more.
extern "C" int choose_name(char **names, int count, const char *title, int current, int *match)
{
    // The table holds 64 names; a longer list shows its first 64.
    count = std::min(count, most_names);
    if (count < 1) return current + 1;
    const bool ask_match = match != nullptr && *match >= 0;
    if (count == 1) {
        if (ask_match) key_match_type(10, 30, match);
        return current + 1;
    }

    int w = longest(names, count);
    lay_out(names, count, w);
    if (count > 2 * per_column) {
        bool cut = false;
        for (int j = 0; j < count; ++j)
            if (std::strlen(names[j]) > cut_width) {
                // The cut is made in the caller's own strings, which stay shortened after the
                // call.
                names[j][cut_width] = '\0';
                cut = true;
            }
        w = cut_width;
        if (cut) lay_out(names, count, w);
    }

    // Rounds up: 25 names give (25 + 9) / 10 = 3 columns. With w 10 the box is 3 * 11 + 1 = 34
    // wide, if the title is no longer, and starts at column 40 - 17 = 23.
    const int columns = (count + per_column - 1) / per_column;
    const int width = std::max(columns * (w + 1) + 1, static_cast<int>(std::strlen(title)) + 2);
    const int height = count <= per_column ? count + 2 : per_column + 2;
    ncreate_w(8, 40 - width / 2, height, width, &names_w);
    frame_w(boxset, BOLD);
    cdisp_w(1, 1, BOLD, width, "%s", title);
    const int choice = choice_bar(items.data(), current, name_help);
    delete_w();
    if (choice < 0) return current + 1;
    if (ask_match) key_match_type(10, 30, match);
    return choice + 1;
}
