// The help files: a help file and, after a line "--part--", its index (none
// when the input has no such line, so that it is built from the help file).
// Messages 1, 2 and the index's last are shown in the viewer, scrolled down,
// to the end, right and back, its choices opened and closed, before Esc ends it.
#include "tests/fuzz/fuzz_support.h"
#include "runtime/help/help_store.h"
#include "runtime/help/help_viewer.h"
#include "wexlo.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::start_screen("<PgDn><Down><End><Right><Right><Right><Left><PgUp><Home><Up><F2><Esc><Esc>");
    const temp_dir &dir = fuzz::work_dir();
    std::string_view rest = fuzz::as_text(data, size);
    const bool has_index = rest.find("\n--part--\n") != std::string_view::npos;
    const std::string hlp = fuzz::take_part(rest);
    const std::string ndx = fuzz::take_part(rest);
    std::filesystem::remove(dir.path / "kelvar.ndx");
    dir.write("kelvar.hlp", hlp);
    if (has_index) dir.write("kelvar.ndx", ndx);
    const std::string base = dir / "kelvar";
    const int last = static_cast<int>(ndx.size() / help::ndx_reclen) - 1;
    // FUZZ_VERBOSE set: which messages were shown, to see what the seeds reach.
    const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;
    for (int n : {1, 2, last})
        if (n > 0 && help::show_help(base, n) && verbose) std::fprintf(stderr, "shown %d: %s\n", n, help::line_text(1, 80).c_str());
    help::help_cleanup();
    return 0;
}
