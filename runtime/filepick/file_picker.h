// The popup over a directory's files that pick_file and pick_files share: the
// directory list, the framed window and its pick list, all released on the
// way out.
#pragma once
#include "wexlo.h"

namespace filepick {

class file_picker {
public:
    // The files of directory that match pattern; ok() is false when no list
    // could be made.
    file_picker(const char *directory, const char *pattern);
    ~file_picker();
    file_picker(const file_picker &) = delete;
    file_picker &operator=(const file_picker &) = delete;

    bool ok() const { return list_ >= 0; }
    int list() const { return list_; }
    // The window at row, col, height rows, and the pick list in it; the result
    // of pick_list. The window is gone afterwards, and "No Entries Found!"
    // shown when there was nothing to choose.
    int run(int row, int col, int height, int multi, int help);

private:
    int list_;
    int handle_ = 0;
    bool context_ = false;
};

// What the pickers show of an entry: its base name.
const char *show_base(const void *element);
// The base name of the entry a result element points at, lower case.
void chosen_base(const void *result_element, char *out);

}
