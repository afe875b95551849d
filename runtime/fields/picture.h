// Pictures: expansion of run counts, the fit of a text picture to its field,
// and the role of each picture character in one scan.
#pragma once
#include "field.h"

#include <string>
#include <string_view>
#include <vector>

namespace fields {

// The work copy of a picture holds 256 bytes with its terminator.
constexpr std::size_t picture_chars = 255;

bool is_numeric(const FIELD &f);
bool is_date(const FIELD &f);
bool is_text(const FIELD &f);

// picture with its run counts repeated out, never longer than picture_chars.
std::string expand(std::string_view picture);

// A picture allows a sign when it begins with "-" or "(" or ends with "-".
bool allows_sign(std::string_view picture);

struct prepared_picture {
    std::string text;         // expanded; for a text field fitted to flen
    int separators = 0;       // blanks, parentheses and dashes, unless the type is 3
    bool sign_allowed = false;
};

// The field's picture as the editor and the formatter use it.
prepared_picture prepare(const FIELD &f);

// The most characters the value may take: flen plus the separators.
int length_limit(const FIELD &f, const prepared_picture &p);

enum class role {
    caret,          // turns literals on and off; takes no place
    literal,        // shown as it is
    fixed_dollar,   // the first "$": a literal "$"
    comma,          // numeric ",": takes the fill of the position before it
    sign,           // numeric "(", ")", "-"
    point,          // numeric "."
    position,       // takes one value character
    hidden,         // text "!": shown as "*" when filled
};

// The role of every character of an expanded picture, scanned from its start.
std::vector<role> scan(int type, std::string_view picture);

// mask_class for a field type; flips the literal toggle on "^".
int picture_class(int type, int c);

}
