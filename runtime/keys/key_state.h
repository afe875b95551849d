// Keyboard state the library resets between runs (tests start each case afresh).
#pragma once

namespace wexlo {
void clear_type_ahead();
}
