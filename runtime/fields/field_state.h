// The engine's globals: one field is edited at a time, so the editor, the
// formatter and input_wx share these flags.
#pragma once

namespace fields {

// Field types and the option bits the editor reads.
constexpr int type_text = 0;
constexpr int type_numeric = 1;
constexpr int type_date = 3;
constexpr int type_date_time = 4;

constexpr int opt_stay_when_full = 0x01;   // typing on at the end replaces the last character
constexpr int opt_full_ends_on_key = 0x08; // a key typed when full ends the field unstored
constexpr int opt_home_end_leave = 0x20;   // Home and End end the field

struct engine_state {
    int leave = 0;          // the field ended because its positions are used up
    int display_mode = 0;   // 1 while a value is formatted for display, 0 while edited
    int insert_mode = 0;    // outlives the field
    int negative = 0;       // of the number being edited, its "-" taken off
    int sign_allowed = 0;
    int literal = 0;        // inside a "^" pair of the picture scan
    int separators = 0;     // blanks, parentheses and dashes counted into the length
    int view_cells = 0;     // most screen cells a field takes; 0: its picture's width
};

engine_state &engine();

// The display buffer: 256 characters and a terminator.
constexpr int display_chars = 256;
char *display_buffer();

}
