// The key-match question: Partial or Exact Key Match.
#include "wexlo.h"

namespace {
int match_w = 0;
short last_choice = 0;   // the next question starts on the answer before

char partial[] = "Partial Key Match";
char exact[] = "Exact Key Match";
const choice_item match_items[] = {
    {2, 2, partial},
    {3, 2, exact},
    {NORMAL, REVVID, nullptr},
};
constexpr int match_help = 3;
}

extern "C" int key_match_type(int row, int col, int *match)
{
    constexpr int height = 4, width = 21;
    ncreate_w(row, col, height, width, &match_w);
    frame_w(boxset, BOLD);
    cdisp_w(1, 1, BOLD, width, "%s", " Type of Key Match ");
    const int choice = choice_bar(match_items, last_choice, match_help);
    delete_w();
    if (choice < 0) {
        last_choice = 0;
        return 0;
    }
    last_choice = static_cast<short>(choice);
    *match = last_choice;
    return 1;
}
