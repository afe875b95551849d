// db_status: the message of a failed operation, and the way out when the
// failure has no descriptor to stay with.
#include "runtime/db/db_state.h"
#include "runtime/db/status_message.h"

namespace {

void close_all()
{
    for (int d = 0; d < DB_FILES; ++d)
        if (db_files[d].in_use) db_close(d);
}

}

extern "C" int db_status(int descriptor, int code, const char *operation, const char *program)
{
    // Descriptor -1 (the failures of db_init) has no file to name.
    const char *name = db::file_of(descriptor) != nullptr ? db::file_name(descriptor).c_str() : "";
    const std::string text = db::status_message(code, name, operation);
    if (!db_quiet && !text.empty()) errmsg("%s", text.c_str());
    if (descriptor == -1) {
        close_all();
        // Chaining nowhere would end the program as a success; without a
        // program to go to it ends as a failure, saying why.
        if (program == nullptr || *program == '\0')
            fatal("%s", text.empty() ? db::driver_error(code, name, operation).c_str() : text.c_str());
        chain(program, NULL);
    }
    return code;
}
