// The full-screen view of the report areas (Misc "full Screen mode").
#pragma once

// Between the normal view and the full screen: the area windows made again
// for the other view and the areas selected again. Refused in the banner,
// the summary and the input screen, which have one view only.
void toggle_fullscreen();
