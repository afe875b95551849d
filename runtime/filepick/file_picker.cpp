/*
 * Scans a directory for files, runs a pick list over them in a framed window, and turns entries
 * into base names; the list lives as long as the object, the window only during run.
 */
#include "runtime/filepick/file_picker.h"

#include <cstring>

namespace filepick {

file_picker::file_picker(const char *directory, const char *pattern) : list_(scan_dir(directory, pattern, 1)) {}

file_picker::~file_picker()
{
    if (context_) free_pick(&handle_);
    if (list_ >= 0) delete_ll(list_);
}

int file_picker::run(int row, int col, int height, int multi, int help)
{
    ncreate_w(row, col, height, 12, &handle_);
    frame_w(0, BOLD);
    context_ = true;
    const int result = pick_list(2, 2, height - 2, 10, &handle_, list_, show_base, multi, help, 0, 0, 0);
    sel_w(&handle_);
    delete_w();
    if (result == -2) errmsg("No Entries Found!");
    return result;
}

const char *show_base(const void *element) { return base_name(static_cast<const dir_entry *>(element)->name); }

void chosen_base(const void *result_element, char *out)
{
    // A result element holds a pointer to a dir_entry, hence one dereference more than in
    // show_base.
    const auto *entry = *static_cast<const dir_entry *const *>(result_element);
    copy_n(out, base_name(entry->name), 8);
    lower_str(out);
}

}
