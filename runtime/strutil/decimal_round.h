// Decimal rounding of a number's magnitude for the number pictures.
#pragma once
#include <string>

namespace strutil {

struct decimal_digits {
    std::string integer;    // at least one digit, no leading zeros
    std::string fraction;   // exactly the decimals asked for
};

// magnitude (finite, not negative) rounded to decimals places, exact halves
// away from zero, as the digits the number is written with: 0.125 gives 0.13
// and 1.005 gives 1.01 although neither is exact in binary.
decimal_digits round_decimal(double magnitude, int decimals);

}
