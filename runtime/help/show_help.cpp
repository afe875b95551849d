// show_help: one display of a message, from opening the files to closing them.
#include "runtime/help/help_store.h"
#include "runtime/help/help_viewer.h"
#include "wexlo.h"

#include <vector>

namespace help {

view_state &view()
{
    static view_state v;
    return v;
}

namespace {

// One display at a time: a help request from inside the display (F1 in one
// of its fields) would share the files that are open for it.
class display_guard {
public:
    display_guard() { store().showing = true; }
    ~display_guard() { store().showing = false; }
    display_guard(const display_guard &) = delete;
    display_guard &operator=(const display_guard &) = delete;
};

std::string without_extension(const std::string &base)
{
    std::vector<char> b(base.begin(), base.end());
    b.push_back('\0');
    strip_ext(b.data());
    return b.data();
}

}

bool show_help(const std::string &base_name, int n)
{
    help_state &st = store();
    if (n <= 0 || st.showing) return false;
    const display_guard guard;
    st.current = n;
    view().first = 1;
    st.files = without_extension(base_name);

    if (!open_helpfiles(st.files, n)) return false;
    if (!message_exists(n)) {
        if (!yesno(0, "Help message not found, Create it ?") || !extend_help(n)) {
            help_cleanup();
            return false;
        }
    }
    while (!lock_help(n, 1)) {
        if (!yesno(0, "Help file is busy...\n      Retry?")) {
            help_cleanup();
            return false;
        }
        refresh_w();
    }
    const bool ready = read_index(n) && read_hdr(st.record) && open_line_index() && build_help_ndxfile(n);
    if (ready) view_help(st.setup);
    lock_help(n, 0);
    help_cleanup();
    return ready;
}

}
