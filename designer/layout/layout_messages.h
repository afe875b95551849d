// The texts the layout text file functions show.
#pragma once

namespace layout_msg {

// Fixed texts shown by the layout functions. Three of them are printf formats, so the caller must
// pass a matching argument: a string for %s, an integer for %d. The others take none.
inline constexpr const char *decompression_failed = "Decompression Failed !";
inline constexpr const char *compression_failed = "Compression Failed !";
inline constexpr const char *not_saved = "Text File %s NOT Saved !";
inline constexpr const char *too_short = "Text File %s is Too Short !";
inline constexpr const char *one_data_line = "You Must Have at Least One Line in Data Area";
inline constexpr const char *working = "Working ... Please wait";
inline constexpr const char *no_memory = "Not Enough Memory";
inline constexpr const char *resize_error = "Error Opening Text File %d";

}
