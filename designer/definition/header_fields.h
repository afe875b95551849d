// The handlers of the header dialog's fields, each returning the key that
// ended it, and what they share.
#pragma once
#include <cstdint>

namespace designer {

// Window column of every value.
inline constexpr int hdr_value_col = 20;

// The key the field run before the current one ended with: a field passed
// over hands it on, so that Up keeps going up.
int hdr_reaching_key();
extern int hdr_reaching;

// Every handler through one step that remembers the key it ended with.
template <int (*handler)()>
int step()
{
    hdr_reaching = handler();
    return hdr_reaching;
}

// The table picker, which builds the lists; the text file name, shown only
// and passed over in the direction the user is going.
int hdr_table();
int hdr_text_file();

// A YES/NO switch at `row` of the value column; Esc leaves value alone.
int hdr_switch(int row, int help, std::int16_t &value);

int hdr_help_file();
int hdr_password();
int hdr_designed_by();
int hdr_next_prog();
int hdr_screen_type();
// The same at another row of the form; the choice's box at screen row box_row.
int edit_password(int row);
int edit_designed_by(int row);
int edit_next_prog(int row);
int edit_screen_type(int row, int box_row);

int hdr_labels();
int hdr_length();
int hdr_width();
int hdr_page_header();
int hdr_group_header();
int hdr_group_footer();
int hdr_page_footer();
int hdr_banner();
int hdr_summary();
int hdr_prompts();

// Every element and extra line placed in report area `area` goes to the data
// area; for the group footer every break goes too. Shows what it did.
void move_area_fields(int area);

// The key line of the dialog.
void hdr_keys();

}
