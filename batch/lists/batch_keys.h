// The key line of the batch's element lists.
#pragma once

namespace batch {
// Makes the batch's key line the list window's.
void install_list_keys();
}
