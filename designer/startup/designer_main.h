#pragma once

namespace designer {
// The start-up sequence and the menu bar of every designer.
int designer_main();
}
