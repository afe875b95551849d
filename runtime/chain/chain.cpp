// chain: hand control to another program of the suite, which replaces this one.
#include "runtime/chain/arg_lists.h"
#include "runtime/chain/replace_process.h"
#include "runtime/chain/show_box.h"
#include "wexlo.h"

#include <cstdarg>
#include <cstdlib>

namespace {

// Written records reach the disk before this program is replaced.
void close_files() { closeall(); }

}

extern "C" void chain(const char *program, ...)
{
    va_list ap;
    va_start(ap, program);
    runner::chain_list list = runner::collect_chain_args(program, ap);
    va_end(ap);
    if (list.overflow) msg::show_box("var arg overflow in chain()...");

    close_files();
    mouse_show(0);
    mouse_delete_level(0);
    if (list.argv.empty() || list.argv[0].empty()) {
        mouse_term();
        end_w(1);
        std::exit(0);
    }
    // The last screen stays visible for the next program.
    end_w(0);
    runner::replace_process(list.argv);
}
