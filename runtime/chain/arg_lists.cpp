/*
 * Reads a caller's va_list up to its null pointer, into a vector for chain or a quoted shell line
 * for do_cmd; va_end stays with the caller.
 */
#include "runtime/chain/arg_lists.h"
#include "runtime/platform/programs.h"

namespace runner {

chain_list collect_chain_args(const char *program, va_list ap)
{
    chain_list list;
    if (program == nullptr) return list;
    list.argv.emplace_back(program);
    for (;;) {
        const char *arg = va_arg(ap, const char *);
        if (arg == nullptr) break;
        // argv also holds the program name, so 15 arguments make its size 16 and the next one is
        // refused.
        if (static_cast<int>(list.argv.size()) > chain_max_args) {
            list.overflow = true;
            break;
        }
        list.argv.emplace_back(arg);
    }
    return list;
}

std::string build_command_line(const char *command, va_list ap)
{
    std::string line = command;
    for (const char *arg = va_arg(ap, const char *); arg != nullptr; arg = va_arg(ap, const char *)) {
        line += ' ';
        line += platform::shell_quote(arg);
    }
    return line;
}

}
