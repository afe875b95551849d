// The batch designer's own commands of the menu bar.
#pragma once

// Design: the painter over the batch's display screen, run straight from the
// bar; refused for a batch that runs in the background.
void cmd_batch_painter();
// eXtras: the date and time a display screen can show; refused for a batch
// that runs in the background.
void cmd_batch_extras();
