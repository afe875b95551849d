// What the block operations do to the cells of the block buffer.
#pragma once
#include "painter/block/block_buffer.h"
#include <cstdint>

void blank_block(block_buffer &b, std::uint8_t attr);            // Delete
void fill_block(block_buffer &b, std::uint8_t ch, std::uint8_t attr);
void upper_block(block_buffer &b);
void lower_block(block_buffer &b);
void caps_first_block(block_buffer &b);

enum class align_kind { both, left, right };
// Row by row, the words being runs of non-blank characters; spaces put in
// take attr.
void align_block(block_buffer &b, align_kind kind, std::uint8_t attr);
