// The batch designer's own commands of the menu bar.
#pragma once

// The painter over the batch's display screen, run straight from the bar.
void cmd_batch_painter();
// The batch's conditions.
void cmd_batch_conds();
