/*
 * Steps through the help file with text_file::get, leaving the position just past the digit or
 * form feed found.
 */
#include "runtime/help/help_scan.h"

namespace help {

bool find_header(text_file &f, std::int64_t offset, std::int64_t &header)
{
    if (!f.seek(offset)) return false;
    for (;;) {
        const std::int64_t at = f.tell();
        const int c = f.get();
        if (c < 0) return false;
        // The row's high digit comes first, so rows up to 159 qualify.
        if (c >= '0' && c <= '9') {
            header = at;
            return true;
        }
    }
}

bool read_to_form_feed(text_file &f, std::string &text)
{
    text.clear();
    for (int c; (c = f.get()) >= 0;) {
        if (c == form_feed) return true;
        text += static_cast<char>(c);
    }
    return false;
}

}
