/*
 * Ends a run by closing the input files, dropping the unfinished output and the work file, and
 * chaining to the next program. With throwing set, the failure exits raise gen_failure instead, so
 * the caller keeps control.
 */
#include "menu_generator/gen_exits.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/menu_file.h"
#include "menu_generator/mxt_loader.h"
#include "menu_generator/output_file.h"
#include "wexlo.h"

#include <cstdarg>
#include <cstdio>

namespace menugen {

namespace {
bool throwing = false;
}

void throw_on_failure(bool on) { throwing = on; }

void back_to_designer()
{
    close_work();
    close_menu();
    discard_output();
    del_work_file(gen.work_name);
    if (throwing) throw gen_failure{};
    chain("dovrin", NULL);
}

void gen_fail(const char *format, ...)
{
    // A message longer than 511 characters is cut off by vsnprintf.
    char text[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    // Cleans up here rather than through back_to_designer, whose exception would carry no message
    // text.
    if (throwing) {
        close_work();
        close_menu();
        discard_output();
        del_work_file(gen.work_name);
        throw gen_failure{text};
    }
    errmsg("%s", text);
    back_to_designer();
}

void gen_overflow()
{
    if (throwing) {
        discard_output();
        throw gen_failure{"Too many strings ! - Unable to continue.."};
    }
    errmsg("Too many strings ! - Unable to continue..\r\n");
    close_work();
    close_menu();
    discard_output();
    del_work_file(gen.work_name);
    chain("tavik", "kelvar", NULL);
}

void gen_success()
{
    chain("tavik", gen.main_name.c_str(), "$C$", NULL);
}

}
