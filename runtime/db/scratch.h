// Room for a copy of a record or a key: 2048 bytes on the stack, which every
// record of the suite fits, and the heap only for a longer one.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace db {

class scratch {
public:
    explicit scratch(std::size_t n)
    {
        if (n > local_.size()) heap_.resize(n);
    }
    std::uint8_t *data() { return heap_.empty() ? local_.data() : heap_.data(); }

private:
    std::array<std::uint8_t, 2048> local_{};
    std::vector<std::uint8_t> heap_;
};

}
