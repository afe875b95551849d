// The extended-character picker.
#pragma once
#include <cstdint>

extern std::int16_t last_picked;   // the character the picker starts on (128 at start)

// The character chosen; '/' for character 0; 0 when left with Esc.
int pick_char();
// "Extended character": the picker, then the character typed at the cursor.
void extended_char();
