#include "designer/startup/work_file_name.h"
#include "model/kind/designer_kind.h"
#include "designer/startup/designer_state.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/run_files.h"
#include "wexlo.h"

#include <cstdio>
#include <cstring>

namespace designer {

void name_work_file()
{
    const std::uint32_t now = static_cast<std::uint32_t>(today());
    for (std::uint32_t step = 0; step < 86400; ++step) {
        std::snprintf(work_name, sizeof work_name, "%.6s.tmp", ltocon(now + step, "HHNNSS", 1));
        // Reserved where the page store makes it, the definition directory,
        // and nowhere else; the run removes it on every way out.
        const std::string path = dir_path(work_name, kind().layout.dir_kind);
        const int fd = platform::create_new(path);
        if (fd >= 0) {
            platform::close(fd);
            platform::note_run_file(path);
            return;
        }
        if (platform::dos_error() != platform::dos_err::file_exists) return;   // the page store reports it later
    }
}

}
