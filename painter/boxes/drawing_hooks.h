// Lines, boxes and the attribute tools into the painter's hooks, so that
// TEXT mode's pull-downs and keys reach them. The designers call this at start-up.
#pragma once

void install_drawing_hooks();
