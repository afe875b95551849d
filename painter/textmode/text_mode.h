// TEXT mode: free typing over the current area (or page), with the function
// keys opening the painter's pull-downs.
#pragma once

// The key TEXT mode pushes before it reads the next one (the key bar's
// " Switch " sets F2); 0 for none.
extern int text_pending_key;

// Runs TEXT mode in the current area: 0 to leave it, 1 to ask for another
// region, region + 2 to go straight to a region (the mouse).
int text_mode();
