// The " Fill Character " window of the block Fill.
#pragma once

// The character chosen with Enter; -1 after Esc, or after F8, which opens
// the extended-character picker instead.
int ask_fill_char();
