// The bar's Design commands of the report designer: the painter over the
// report areas or the menu screen.
#pragma once

void cmd_design_report();
void cmd_design_screen();
