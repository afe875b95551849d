// A mouse event outside the painter window, read alike by the TEXT and
// ELEMENTS loops of every designer.
#pragma once

enum class outside_turn { go_on, key_bar, region };

// The key bar row (row 1) stands for '/' (key_bar); a report area under the
// pointer asks for its region (region, its region + 2 in *region); anywhere
// else the zone under the pointer gives its key, so the status line's
// "/ Menu" sends '/' on the release.
outside_turn pointer_outside(int event, int *region);
