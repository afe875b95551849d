/*
 * Swaps the process for another program; the lines after exec_program run only when that failed,
 * and the exit keeps the noreturn promise.
 */
#include "runtime/chain/replace_process.h"
#include "runtime/platform/programs.h"

#include <cstdio>
#include <cstdlib>

namespace runner {

void replace_process(const std::vector<std::string> &argv)
{
    platform::exec_program(argv);
    std::fprintf(stderr, "\nError EXECing %s\n", argv.empty() ? "" : argv[0].c_str());
    std::fputs("\nPress Return ", stderr);
    std::fflush(stderr);
    std::getchar();
    std::exit(1);
}

}
