// The layout text file and the page work file: filling the one from the
// other, writing it back, and rebuilding the page work file when the
// report's size or areas change. The canvas (painter/canvas) holds the page
// being worked on; the page store reaches the page work file.
#pragma once
#include "designer/layout/layout_def.h"

#include <string>

namespace platform { class whole_file; }

// Fills the page work file from the layout text file (compressed or plain as
// the environment's switch says now); a missing or empty layout text file is
// created empty and gives blank pages (and a blank input screen image).
// Returns the header's page count; -1 after leaving to the front end (when
// the page work file cannot be made, the layout file is packed where a plain
// one belongs, will not expand, or is too short for the layout) or when the
// canvas has no planes.
int load_canvas(layout_def &ld);

// Writes the layout text file from the page work file: built whole under a
// new name and put in the old one's place, so that it holds exactly the bytes
// written. 0 when saved; -1 after a message, with the old layout text file,
// the page work file and the designer as they were.
int save_canvas(layout_def &ld);
// The same in two steps, for a save of several files: the layout text file's
// bytes into out (made for text_path), 0 or -1 after a message; and once out
// is in place, page 0 in the canvas again.
int write_canvas(layout_def &ld, platform::whole_file &out);
void saved_canvas();

// The canvas planes for the canvas's current size: 1, or 0 when memory is short.
int alloc_planes();

// Page 0 laid out again after an area size in the header changed: 1, or 0
// when the areas leave no data row (nothing is changed).
int fit_areas(layout_def &ld);

// The page work file rebuilt for the header's new length or width: 0 when
// done; 1 after a failure, the old layout and size kept.
int resize_pages(layout_def &ld);

// A screen definition's layout text file ("%s.sxt", screens directory) as a
// temporary page work file of the canvas's record size, for a preview: its
// file-table handle, its path in temp_path (the caller closes and deletes
// it); -1 when the name is empty, the layout file is missing, empty or too
// short, or after leaving to the front end.
int open_sxt(const layout_def &ld, const char *name, std::string &temp_path);
