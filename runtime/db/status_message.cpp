/*
 * Builds the message text for a status code. status_message picks the wording for the codes it
 * knows and hands the others to driver_error; both print through one helper that sizes its buffer
 * to the result, so a long file name is not cut.
 */
#include "runtime/db/status_message.h"
#include "wexlo.h"

#include <cstdio>
#include <vector>

namespace db {

namespace {

template <typename... Args> std::string format(const char *text, Args... args)
{
    // The first pass only counts: "File A is locked" gives 16, and the buffer gets 17 for the NUL.
    // A failed or empty format gives an empty string.
    const int length = std::snprintf(nullptr, 0, text, args...);
    if (length <= 0) return {};
    std::vector<char> out(static_cast<std::size_t>(length) + 1);
    std::snprintf(out.data(), out.size(), text, args...);
    return std::string(out.data(), static_cast<std::size_t>(length));
}

}

std::string status_message(int code, const char *name, const char *operation)
{
    // Passing null to %s is undefined, so a missing name or operation prints as nothing.
    if (name == nullptr) name = "";
    if (operation == nullptr) operation = "";
    switch (code) {
    case DB_OK:
    case DB_ERROR: return "";
    case DB_NO_FILE: return format("File %s does not exist", name);
    case DB_NOT_OPEN: return format("File %s was not opened", name);
    case DB_INDEX_CHANGED: return format("Current Index for File %s has changed", name);
    // The key's value is not passed in, so fixed words take its place: "Key value of target not
    // found in File A".
    case DB_NOT_FOUND: return format("Key value %s not found in File %s", "of target", name);
    case DB_EXISTS: return format("Key value %s already exists in File %s", "of target", name);
    case DB_NO_PRIOR: return format("No prior records in %s", name);
    case DB_NO_MORE: return format("No more records in %s", name);
    case DB_LOCKED: return format("File %s is locked", name);
    case DB_NOT_LOCKED: return format("File %s is not locked", name);
    case DB_NO_MATCH: return format("No more matches to %s in File %s", "target key", name);
    case DB_TRANSACTION: return format("Transaction Processing error in %s", name);
    default: return driver_error(code, name, operation);
    }
}

std::string driver_error(int code, const char *name, const char *operation)
{
    // Nulls are replaced here again because this function can also be called directly. The result
    // takes three lines, with name, code and operation in that order.
    return format("%s:\n Error %d\n Ret Code %s", name ? name : "", code, operation ? operation : "");
}

}
