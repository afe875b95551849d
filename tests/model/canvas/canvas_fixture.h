// A canvas that every test starts afresh: the record's first values, no
// planes, the memory budget and the page store as a program starts them.
#pragma once
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "runtime/platform/memory_budget.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <string>

namespace canvas_test {

inline void reset_canvas()
{
    closeall();
    free_canvas();
    cnv = canvas{};
    pstore = page_store{};
    page_calls = page_hooks{};
    platform::set_memory_left(-1);
}

// The canvas at rows x width with all its pairs.
inline void make_canvas(int rows, int width)
{
    cnv.rows = static_cast<std::int16_t>(rows);
    cnv.width = static_cast<std::int16_t>(width);
    ASSERT_EQ(new_canvas(), 1);
}

inline std::string plane_text(const std::uint8_t *plane, std::size_t n)
{
    return std::string(reinterpret_cast<const char *>(plane), n);
}

class CanvasTest : public testing::Test {
protected:
    void SetUp() override { reset_canvas(); }
    void TearDown() override { reset_canvas(); }
};

}
