/*
 * Declares the call that opens the screen and reads the environment.
 */
#pragma once

namespace designer {
void title_screen(const char *title);
}
