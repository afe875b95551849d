// The critical-error handler that init_harderr registers with the platform's
// file and device calls.
#pragma once
#include "runtime/platform/critical_error.h"

namespace criterr {

// Asks for the extended error of the failing call, shows it, and answers.
platform::crit_answer crit_handler();

// The locus text of the messages ("Block device" ...).
const char *locus_text(int locus);

}
