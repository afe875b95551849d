/*
 * Wraps one input field whose picture, length and flags follow the type class. The constructor
 * ties the field to the object's own buffer; set loads it, run edits it and value reads it back.
 */
#include "screen/validation/value_fields.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <algorithm>

namespace screen {

namespace {

// Pictures by type class; the field's length cuts them to the value's width.
char alpha_picture[] = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
char numeric_picture[] = "88888888888888.888888888888888";
char date_picture[] = "YYYY/MM/DD HH:NN:SS";
constexpr int date_digits = 14;

}

// f keeps a pointer into this object's buf, so a copied value_field would still edit the
// original's buffer.
value_field::value_field(int row, int col, char type_class, int width, int help)
{
    date = type_class == 'D';
    char *picture = type_class == 'N' ? numeric_picture : date ? date_picture : alpha_picture;
    const int length = date ? date_digits : width;
    f = FIELD{static_cast<short>(row), static_cast<short>(col), 0, buf.data(), picture, static_cast<short>(help),
              static_cast<short>(length), static_cast<short>(date ? 3 : type_class == 'N' ? F_NUMERIC : 0), REVVID, REVVID, 0, nullptr,
              text_input, nullptr, nullptr};
}

int value_field::run(int extra1, int extra2, int extra3)
{
    return input_wx(&f, extra1, extra2, extra3, 0);
}

std::string value_field::value() const
{
    std::string v(text(buf));
    // "1999" gets ten zeros appended; an empty date becomes 14 zeros.
    if (date && v.size() < date_digits) v.append(date_digits - v.size(), '0');
    return v;
}

// Cuts to the field length, which the constructor has set: 14 for a date, else the width.
void value_field::set(const std::string &v) { set_text(buf, v.substr(0, static_cast<std::size_t>(f.flen))); }

std::string now_digits()
{
    char digits[16] = {};
    now_str(digits);
    return digits;
}

}
