// Puts the element process dialogs into the process menus' table.
#pragma once

namespace designer {
void install_dialogs();
}
