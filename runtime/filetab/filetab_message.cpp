/*
 * Formats the access message and hands it to the sink if one is set, otherwise to errmsg.
 */
#include "runtime/filetab/filetab_message.h"
#include "wexlo.h"

#include <cstdio>
#include <vector>

namespace filetab {

namespace {
message_sink sink = nullptr;
constexpr const char *access_text = "^%s^ could not be accessed.\nPlease check your path and/or permissions.";
}

void set_message_sink(message_sink s) { sink = s; }

void show_access_message(const char *name)
{
    if (sink == nullptr) {
        errmsg(access_text, name);
        return;
    }
    // The first call only measures; the extra byte allocated next holds the closing NUL.
    int length = std::snprintf(nullptr, 0, access_text, name);
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), access_text, name);
    sink(text.data());
}

}
