#include "runtime/print/text_stream.h"

namespace print {

// A write that fails or comes back short loses the rest of the buffer, as a
// full disk or a printer error did under DOS; the critical-error handler is
// the one to tell the user about a device.
void text_stream::flush()
{
    if (fd_ && !buffer_.empty()) platform::write(fd_.get(), buffer_.data(), buffer_.size());
    buffer_.clear();
}

}
