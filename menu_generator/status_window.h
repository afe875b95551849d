// The generator status window: counts of what was written, then the final size
// and the success box.
#pragma once

namespace menugen {

// 0 creates it, 3 updates it after a line, 2 ends the run (waits for a key),
// 4 forces the next spinner step.
void status_win(int mode);

}
