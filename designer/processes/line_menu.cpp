// The menu of an element's extra line (a total or a range line): its
// description, whether the report shows it, and the area it shows in.
#include "designer/dialogs/field_dialog.h"
#include "designer/dialogs/framed_window.h"
#include "designer/processes/report_processes.h"
#include "model/areas/regions.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <array>

namespace designer {

namespace {

void edit_description(extra_line &x, int row, int col)
{
    // The dialog edits this copy, so Esc leaves the description in the record untouched.
    std::array<char, 40> value{};
    set_text(value, text(x.description));
    static char picture[] = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
    FIELD f = {2, 2, 0, value.data(), picture, 104, 30, 0, REVVID, NORMAL, 0, nullptr, text_input, nullptr, nullptr};
    if (field_dialog({row, col, 3, 32, " Description "}, f) == K_ESC) return;
    set_text(x.description, value.data());
}

}

int ask_display(int current)
{
    const framed_window w(12, 35, 5, 21);
    border_title(21, "Display on Screen ?");
    keys_w(K_F1, help_prompt, 0);
    static char yes[] = "Yes";
    static char no[] = "No";
    const choice_item items[] = {{3, 6, yes}, {3, 14, no}, {NORMAL, REVVID, nullptr}};
    // The bar starts on the current answer, with any value but 1 starting on Yes. Esc hands
    // current back unchanged, so a caller can apply the result without testing for it.
    const int pick = choice_bar(items, current == 1 ? 1 : 0, 30);
    return pick == 0 || pick == 1 ? pick : current;
}

int choose_region(int row, int col, int current_area, int help, bool titled)
{
    region_menu m = region_choice_now();
    // Having no regions to offer gives the same -1 as Esc, so callers need one test for both.
    if (m.count == 0) return -1;
    int win = 0;
    if (titled) {
        ncreate_w(row, col, m.count + 2, 15, &win);
        frame_w(boxset, 5);
        border_title(15, " Region ");
    } else {
        // The painter's choice stands on its own, without a frame.
        ncreate_w(row, col, m.count, 15, &win);
        // Without a frame there is no border line above the items, so each moves up one row and
        // the window is two lines lower in height.
        for (int i = 0; i < m.count; ++i) m.items[static_cast<std::size_t>(i)].row -= 1;
    }
    keys_w(K_F1, help_prompt, 0);
    cursor(OFF);
    const int pick = choice_bar(m.items.data(), m.index_of_area(current_area), help);
    if (top_w(&win)) delete_w();
    // The bar answers with a position in the menu; areas translates it to the area number that
    // records store.
    return pick >= 0 && pick < m.count ? m.areas[static_cast<std::size_t>(pick)] : -1;
}

void edit_extra_line(extra_line &x, const line_menu &m)
{
    static char description[] = "Description";
    static char display[] = "disPlay on report";
    static char region[] = "Region";
    framed_window w(m.row, m.col, 5, m.width);
    border_title(m.width, m.title);
    int chosen = 0;
    for (;;) {
        // Read anew each round, because the display answer can change it and with it the number of
        // items offered.
        const bool shown = line_shown(x);
        choice_item items[4] = {{2, 2, description}, {3, 2, display}, {4, 2, region}, {NORMAL, REVVID, nullptr}};
        // An early end entry takes the place of Region, so the bar stops after two items; count
        // below must agree with it.
        if (m.region_when_shown && !shown) items[2] = {NORMAL, REVVID, nullptr};
        keys_w(K_F1, help_prompt, K_ESC, exit_prompt, 0);
        cursor(OFF);
        const int count = m.region_when_shown && !shown ? 2 : 3;
        // Blanks the Region text that an earlier round may have left in row 4 while the line was
        // still shown.
        if (count == 2) ndispb_w(4, 2, NORMAL, m.width - 3, "");
        const int pick = choice_bar(items, chosen < count ? chosen : 0, m.help);
        if (pick < 0 || pick >= count) return;
        chosen = pick;
        if (pick == 0) {
            edit_description(x, m.text_row, m.text_col);
        } else if (pick == 1) {
            // ask_display counts Yes as 0, the reverse of a truth value. A shown line passes 0,
            // Esc returns that 0, and the line stays shown; a hidden one passes 1 and stays
            // hidden.
            const int answer = ask_display(shown ? 0 : 1);
            show_line(x, answer == 0);
        } else {
            const int area = choose_region(m.region_row, m.region_col, line_area(x), m.region_help, true);
            if (area >= 0) {
                // The line keeps whether it shows; only its area changes.
                x.place.area = static_cast<std::int8_t>(area);
                // shown was taken before place.area was overwritten, so it still holds the state
                // to put back.
                show_line(x, shown);
            }
        }
        top_w(&w.win);
    }
}

}
