// The values of a record's numeric fields as they lie on disk: little-endian
// int16 and int32, IEEE single and double precision, whatever the host.
#pragma once
#include <cstdint>

namespace db {

std::int16_t get_i16(const std::uint8_t *at);
std::int32_t get_i32(const std::uint8_t *at);
float get_f32(const std::uint8_t *at);
double get_f64(const std::uint8_t *at);

// Bytes a value of field type takes (DB_SHORT .. DB_DOUBLE); 0 for text and
// for types no field has.
int value_size(int type);

}
