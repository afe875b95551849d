// The serial parameter byte of a settings text such as "9600N81".
#pragma once
#include <cstdint>

namespace print {

std::uint8_t serial_params(const char *settings);

}
