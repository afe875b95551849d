// The message of a status code, as db_status shows it.
#pragma once
#include <string>

namespace db {

// name is the descriptor's file name, operation the name of the call that
// failed ("FIND", "OPEN" ...). Empty for 0 and -1, which have no message.
std::string status_message(int code, const char *name, const char *operation);

// The message of a driver's own error code.
std::string driver_error(int code, const char *name, const char *operation);

}
