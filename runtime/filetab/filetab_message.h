// The file table's one message box: an open problem the user can fix.
#pragma once
#include <string>

namespace filetab {

// Shows the message box for an open of name that failed. Message boxes come
// with the window system; until then the text goes to the sink below.
void show_access_message(const char *name);

using message_sink = void (*)(const std::string &text);
void set_message_sink(message_sink sink);   // tests; nullptr shows nothing

}
