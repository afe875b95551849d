// A bar laid out as the designers lay theirs out: File and Design open
// pull-downs, Maintenance and Compute run commands, and File Open moves the
// bar on as a loaded definition does.
#pragma once
#include "tests/runtime/menus/menu_fixture.h"

namespace menu_test {

struct designer_menus {
    menu_table formats{{7, 14, "Text format "}, {8, 14, "Old format  "}};
    menu_table file{{4, 2, "Open ...    ", nullptr, command<0>, 41},
                    {5, 2, "Save        ", nullptr, command<1>, 43},
                    {6, 2, "Import ...  ", formats.items(), nullptr, 49},
                    {7, 2, "eXit        ", nullptr, command<2>, 52}};
    menu_table design{{4, 33, "Report      ", nullptr, command<3>, 53}, {5, 33, "Screen      ", nullptr, command<4>, 54}};
    menu_table bar{{2, 1, " File ", file.items(), nullptr, 19},
                   {2, 8, " Maintenance ", nullptr, command<5>, 56},
                   {2, 22, " Compute ", nullptr, command<6>, 0},
                   {2, 32, " Design ", design.items(), nullptr, 59}};

    // The bar entry shown wholly in attr on screen row 2 (highlighted: revvid;
    // pressed while its pull-down is open: bold); -1 for none, -2 for several.
    static int shown_as(std::uint8_t attr)
    {
        const int cols[] = {1, 8, 22, 32}, lens[] = {6, 13, 9, 8};
        int found = -1;
        for (int i = 0; i < 4; ++i) {
            bool all = true;
            for (int c = cols[i]; c < cols[i] + lens[i]; ++c) all = all && testing_support::screen_attr(2, c) == attr;
            if (all) found = found == -1 ? i : -2;
        }
        return found;
    }
    static int current() { return shown_as(revvid); }
    static int pressed() { return shown_as(bold); }
    // Which pull-down is on screen by its frame's top-left corner.
    static bool file_open() { return testing_support::screen_text(3, 1, 14) == "┌────────────┐"; }
    static bool design_open() { return testing_support::screen_text(3, 32, 14) == "┌────────────┐"; }
    static bool import_open() { return testing_support::screen_text(6, 13, 14) == "┌────────────┐"; }
};

}
