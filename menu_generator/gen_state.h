// The generator's program-wide state: the menu being read, the switches that
// shape the generated text and the counters that number its parts.
#pragma once
#include <string>

namespace menugen {

// Styles of a menu, indexed by the header's style word.
inline constexpr const char *style_letters = "APSDN";
// Menu numbers 0..17 are list slots and window indexes; 18 holds the date fields.
inline constexpr int max_menu_number = 17;
inline constexpr int date_slot = 18;

struct gen_state {
    std::string menu_name;       // the menu being read
    std::string main_name;       // argument 1
    char style = 'A';            // style letter of the menu being read
    bool pull_down = false;      // main menu of style 'P'
    bool access = false;         // main menu names a project
    bool mouse = false;          // some menu is not of style 'N'
    int help_counter = 1;        // next help number written
    int prompt_count = 0;        // prompts of the menu being read
    int largest_screen = 0;      // largest screen number met by next_prompt
    std::string work_name;       // page work file, "HHNNSS.tmp" in the menus directory

    // Environment options as read at start.
    int dialect = 1;             // option 0
    bool help = true;            // option 4
    bool crlf = true;            // option 6
    int display_mode = 0;        // option 7
    bool compress = true;        // the compression switch
};

extern gen_state gen;

// Screen geometry of the generated program and of the pages.
inline constexpr int screen_rows = 24;
inline constexpr int screen_cols = 80;
inline constexpr int page_rows = screen_rows - 1;
inline constexpr int page_cols = screen_cols;

}
