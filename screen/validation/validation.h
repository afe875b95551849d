// The screen designer's field validation processes: each dialog fills the
// element's validation values (bytes 274 to 467) and sets its process bit.
#pragma once
#include <cstdint>

struct elemrec;

namespace screen {

void set_range(elemrec &e);     // rAnge check
void set_default(elemrec &e);   // fIeld set
void set_autoinc(elemrec &e);   // fiEld increment
void set_pick(elemrec &e);      // Pick list
void set_space(elemrec &e);     // Space select
void set_popup(elemrec &e);     // pOpup selection

// The question every validation dialog starts with, after the combination
// rules: for a process not set its title as a Yes/No question, for one set
// Change or Delete. One of designer's answer_change, answer_delete (No too)
// and answer_leave (Esc).
int process_question(bool already_set, const char *title);
// The combination rules and the question for `bit`: true when the dialog
// goes on; after No or Delete the bit is cleared, after Esc or a refusal
// nothing changed.
bool process_wanted(elemrec &e, std::uint32_t bit, const char *title);

}
