// The lists of the details sections: each Used element of a table list and
// each segmented key, with the list's table open, under the section's heading.
#pragma once
#include <string>

struct elemrec;

namespace designer {

// The table of the list being printed: its first element's.
const std::string &detail_table();
// List `list` printed from row 10 under head, a rule before each item: a
// segmented key with its segments, an element through element; "No Prompts
// Defined For This Table" when there is none; the page then printed.
void doc_detail_list(int list, void (*head)(), void (*element)(const elemrec &e));
// The process details' heading: the title and the list's table, underlined.
void doc_details_head();
// The section when the main table has no list: head for no table, and none.
void doc_no_details(void (*head)(), const char *none);

}
