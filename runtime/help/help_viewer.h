// The help viewer: one message in its own window, its choices menu and the
// dialogs that reshape, restyle and edit it.
#pragma once
#include "runtime/help/help_records.h"

#include <string>

namespace help {

struct view_state {
    int handle = 0;          // the help window
    int first = 1;           // the first line shown, from 1
    int offset = 0;          // characters skipped at the left
    int text_rows = 0;       // window height - 2
    int last_first = 1;      // the last possible first line
    bool end_flag = false;   // the last text row says the message ends
};

view_state &view();

// Shows message n of the help files base; true when it was shown.
bool show_help(const std::string &base, int n);
void view_help(helpsetup &s);
void fit_help(helpsetup &s);
void show_help_page(int first, const helpsetup &s);
// The text rows and the last possible first line for s and the current message.
void measure_help(const helpsetup &s);
void resize_help(helpsetup &s);
void move_help(helpsetup &s);
void popup(helpsetup &s);
void help_setup(helpsetup &s);
bool invoke_editor();

}
