#include "designer/startup/work_file_name.h"
#include "designer/startup/designer_state.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

#include <cstdio>
#include <cstring>

namespace designer {

void name_work_file()
{
    const std::uint32_t now = static_cast<std::uint32_t>(today());
    for (std::uint32_t step = 0; step < 86400; ++step) {
        std::snprintf(work_name, sizeof work_name, "%.6s.tmp", ltocon(now + step, "HHNNSS", 1));
        const int fd = platform::create_new(work_name);
        if (fd >= 0) {
            platform::close(fd);
            return;
        }
        if (platform::dos_error() != platform::dos_err::file_exists) return;   // the page store reports it later
    }
}

}
