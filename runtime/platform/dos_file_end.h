// DOS's write of zero bytes: the end of an open file moves to its file
// pointer, so a file opened for rewriting loses what lies beyond.
#pragma once

namespace platform {

// The file ends at its current position; 0, or -1 when that cannot be done.
int set_file_end(int fd);

}
