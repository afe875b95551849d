// Dates in words for the header of a generated file, from a mask of letter
// runs: HH hours, NN minutes, SS seconds, DD day (without its leading zero
// when TT follows), TT the day's ordinal suffix, a run of W the weekday's
// name, MM the month as two digits and a longer run of M its name, YYYY and
// YY the year. Every other character is written as it is.
#pragma once
#include <cstdint>
#include <string>

namespace menugen {

std::string date_words(std::uint32_t count, const std::string &mask);

}
