/*
 * Compares two names by the device and inode that stat reports for their resolved paths, so hard
 * links match too.
 */
#include "runtime/platform/dos_truename.h"
#include "runtime/platform/dos_names.h"

#include <string>
#include <sys/stat.h>

namespace platform {

bool same_file(std::string_view a, std::string_view b)
{
    struct stat sa, sb;
    const std::string pa = resolve_existing(a), pb = resolve_existing(b);
    if (::stat(pa.c_str(), &sa) != 0 || ::stat(pb.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}
