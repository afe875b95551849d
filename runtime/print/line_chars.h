// The PC line-drawing characters as glyphs of the Type 3 font LineChars.
#pragma once
#include <string>

namespace print {

// One "Encoding 16#xx /name put" line per glyph.
std::string line_chars_encoding();
// One procedure per glyph, for the font's CharProcs.
std::string line_chars_procedures();

}
