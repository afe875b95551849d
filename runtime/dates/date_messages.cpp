#include "dates/date_messages.h"

namespace dates {

namespace {
message_sink current_sink = nullptr;
}

void report(const char *text)
{
    // The message box (errmsg, which waits for a key) belongs here; the library
    // has no message box yet, so until it does a report reaches only the sink.
    if (current_sink != nullptr) current_sink(text);
}

message_sink set_message_sink(message_sink sink)
{
    message_sink old = current_sink;
    current_sink = sink;
    return old;
}

}
