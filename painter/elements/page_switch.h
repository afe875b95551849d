// Paging between the pages of a layout of one page per screen: the current
// page stored, another holding elements loaded.
#pragma once

inline constexpr const char *msg_no_prompts = "Screen %d has no prompts.";

// The current page's planes into the page work file (element images taken off
// and the window blanked first) and the undo point set; then the next or
// previous of `pages` pages that holds a Used element, wrapping, loaded and
// shown with its element zones. The page stays when no other one has one.
void next_page(int pages);
void prev_page(int pages);
// The message for the current page, then the next page.
void no_prompts_page(int pages);
// Page p (from 0) made current: stored and loaded as above, whether or not it
// holds elements; with zones false the mouse zones are left as they are (TEXT
// mode has its own level above them).
void go_to_page(int p, bool zones = true);
// Whether page p (from 0) holds a Used work element.
bool page_has_elems(int p);
