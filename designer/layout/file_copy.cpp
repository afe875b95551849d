/*
 * Copies a file in blocks of up to 4096 bytes and swaps a finished temporary file into place,
 * reporting each outcome as a result code.
 */
#include "layout/file_copy.h"
#include "platform/dos_files.h"

#include <array>

namespace layout_files {

copy_result copy_into(int to, const std::string &from)
{
    platform::file_handle in(platform::open_existing(from, platform::file_access::read));
    if (!in) return no_source;
    std::array<unsigned char, 4096> buffer;
    for (;;) {
        const long got = platform::read(in.get(), buffer.data(), buffer.size());
        // Blocks written before a failure stay in the output.
        if (got < 0) return copy_failed;
        if (got == 0) return copied;
        // A short write is a full disk.
        if (platform::write(to, buffer.data(), static_cast<std::size_t>(got)) != got) return copy_failed;
    }
}

replace_result replace_file(const std::string &temp, const std::string &target)
{
    // Without an old target the delete is skipped and the rename follows directly.
    if (platform::file_status(target) && platform::unlink(target) != 0) return target_kept;
    return platform::rename(temp, target) == 0 ? replaced : target_gone;
}

}
