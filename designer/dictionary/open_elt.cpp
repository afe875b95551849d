// The element dictionary through the database layer's sequential driver.
#include "designer/dictionary/table_file.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

#include <array>

namespace designer {

// The caller stores the result of open_elt here; find_elt reads through this descriptor and treats
// a negative value as no dictionary.
int elt_db = -1;
eltrec elt_buf{};

namespace {

char x10[] = "XXXXXXXXXX";
char x30[] = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
char x18[] = "XXXXXXXXXXXXXXXXXX";
char a1[] = "A";
char x3[] = "XXX";
char n_name[] = "elename", n_desc[] = "eledesc", n_type[] = "eletype", n_len[] = "elelength",
     n_mask[] = "elemask", n_help[] = "elehelp", n_text[] = "eletext", n_id[] = "elementid",
     n_del[] = "eledelete";

// Each row gives name, type, length and offset, and must match the codec in eltrec.cpp. The row
// with the null name ends the table.
dbfield elt_fields[] = {
    {n_name, DB_TEXT, 11, 0, x10},   {n_desc, DB_TEXT, 31, 11, x30}, {n_type, DB_TEXT, 1, 42, a1},
    {n_len, DB_TEXT, 4, 43, x3},     {n_mask, DB_TEXT, 81, 47, x18}, {n_help, DB_TEXT, 1, 128, a1},
    {n_text, DB_TEXT, 3, 129, nullptr}, {n_id, DB_LONG, 4, 132, nullptr}, {n_del, DB_TEXT, 1, 136, nullptr},
    {nullptr, 0, 0, 0, nullptr},
};

// The one key covers the 4 bytes at offset 132, which is elementid; the entry starting with -1
// ends the list.
dbkey elt_keys[] = {
    {1, 0, {132}, {4}, {7}},
    {-1, 0, {}, {}, {}},
};

}

int open_elt(const char *name)
{
    const std::string path = dir_path((base_name(name) + ".elt").c_str(), 0);
    // The sequential driver makes a missing file; a dictionary is only ever
    // read here, so a missing one must fail rather than appear empty.
    if (!platform::file_status(path)) return DB_NO_FILE;
    return db_open(path.c_str(), static_cast<int>(eltrec_size), elt_keys, elt_fields, 0, 1);
}

int close_elt(int descriptor)
{
    if (descriptor >= 0) db_close(descriptor);
    return -1;
}

// Searches with a record that is blank except for elementid, encoded as it would be stored so that
// the key bytes sit at their offset. The found record overwrites b and is decoded into elt_buf; on
// failure elt_buf keeps its earlier contents.
int find_elt(long id)
{
    std::array<std::uint8_t, eltrec_size> b{};
    eltrec target{};
    target.elementid = static_cast<std::int32_t>(id);
    encode(target, b);
    if (elt_db >= 0) {
        db_key(elt_db, 1, DB_EXACT, -1);
        if (db_find(elt_db, b.data()) == DB_OK) {
            decode(b, elt_buf);
            return 1;
        }
    }
    errmsg("Element %ld not found", id);
    return 0;
}

}
