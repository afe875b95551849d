// The Process menus of the screen designer's main table and of an x-ref list
// reached through an update link.
#pragma once

namespace designer {
struct process_menu;
}

namespace screen {
const designer::process_menu &elem_menu();
const designer::process_menu &xref_menu();
}
