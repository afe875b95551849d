// The popup file pickers of the Open and Import commands: one file, or
// several marked ones.
#include "runtime/filepick/file_picker.h"

#include <cstring>

using filepick::file_picker;

// Returns 0 after a choice, 1 when the directory list could not be made and 3 when pick_list gave
// a negative result; in the last two cases out is untouched.
extern "C" int pick_file(int row, int col, int height, const char *directory, const char *pattern, char *out, int help)
{
    file_picker picker(directory, pattern);
    if (!picker.ok()) return 1;
    const int result = picker.run(row, col, height, 0, help);
    if (result < 0) return 3;
    if (void *chosen = seek_ll(result, 0, 0)) filepick::chosen_base(chosen, out);
    delete_ll(result);
    return 0;
}

extern "C" pick_name *pick_files(int row, int col, int height, const char *directory, const char *pattern, int help)
{
    file_picker picker(directory, pattern);
    if (!picker.ok()) return nullptr;
    const int result = picker.run(row, col, height, 1, help);
    if (result < 0) return nullptr;

    // In the directory's order, whatever the order of marking.
    pick_name *head = nullptr;
    // Points at the link to fill next, so the first node is attached like the later ones.
    pick_name **tail = &head;
    // Walking the directory list and looking each entry up in the result gives the directory's
    // order.
    for (void *e = seek_ll(picker.list(), 0, 0); e != nullptr; e = next_ll(picker.list())) {
        // The result list holds pointers, so the search key is the address of one.
        void *element = e;
        void *in_result = find_ll(result, &element);
        if (in_result == nullptr) continue;
        auto *node = static_cast<pick_name *>(xalloc(sizeof(pick_name)));
        filepick::chosen_base(in_result, node->name);
        *tail = node;
        tail = &node->next;
    }
    delete_ll(result);
    return head;
}
