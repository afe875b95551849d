#include "runtime/dates/date_messages.h"
#include "wexlo.h"

namespace dates {

namespace {
message_sink current_sink = nullptr;
}

void report(const char *text)
{
    // Tests listen through the sink; users see the message box.
    if (current_sink != nullptr) current_sink(text);
    else errmsg("%s", text);
}

message_sink set_message_sink(message_sink sink)
{
    message_sink old = current_sink;
    current_sink = sink;
    return old;
}

}
