// The processing order numbers shown over the fields of the view.
#pragma once

// "%-3d" in attribute 5 at each numbered element's field (menu items and
// extras carry none); a field too far right shows its number at the
// screen's last columns.
void show_order_nums();
