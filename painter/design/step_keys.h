// The step keys for moving or sizing a box by steps.
#pragma once

inline constexpr int step_help = 40;

// Reads keys until one gives a step: 1 with the row and column step set
// (a repeat count typed as digits multiplies it), 0 to end (F2, F3, F5-F10
// are pushed back for the caller first), or K_F4 for the caller to handle.
int step_keys(int &drow, int &dcol);
