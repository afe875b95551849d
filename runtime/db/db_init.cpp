// db_init: the driver's own start-up, once, with the two names it may want.
#include "runtime/db/db_state.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies at most max characters of text into out and ends it.
void put_name(char *out, std::size_t max, const char *text)
{
    std::size_t n = std::min(std::strlen(text), max);
    std::memcpy(out, text, n);
    out[n] = '\0';
}

}

extern "C" int db_init(void *init_argument, const char *name1, const char *name2, int driver)
{
    const dbdriver *drv = db::driver_in(driver);
    if (drv == nullptr) fatal("Database indirection tables not loaded");
    db::layer_state &st = db::layer();
    if (!st.not_initialised) return DB_OK;

    if (name1 != nullptr && name2 != nullptr && !st.names_stored) {
        st.names.fill('\0');
        put_name(st.names.data(), 19, name1);
        put_name(st.names.data() + 20, DB_NAME_LEN - 1, name2);
        st.names_stored = true;
        int code = db::call(drv->set_names, -1, st.names.data());
        if (code != DB_OK) return db_status(-1, code, "INIT1", nullptr);
    }
    int code = db::call(drv->init, -1, init_argument);
    if (code != DB_OK) return db_status(-1, code, "INIT2", nullptr);

    // Descriptors are not freed here: one opened before this call is still in
    // use, and handing it to the next db_open would mix two files.
    st.not_initialised = false;
    return DB_OK;
}
