// The batch's menu items (list 17): one per menu letter, from its table.
#pragma once
#include "model/records/elemrec.h"

namespace batch {
void batch_menu_item(elemrec &item, char letter, int position);
}
