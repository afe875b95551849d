// The batch designer's own commands of the menu bar.
#pragma once

namespace batch {

// Design: the painter over the batch's display screen, run straight from the
// bar; refused for a batch that runs in the background.
void cmd_painter();
// eXtras: the date and time a display screen can show; refused for a batch
// that runs in the background.
void cmd_extras();

}
