// A headless screen for in-process tests: the window system started on the
// headless backend, keys typed from a script, and the screen read back as text
// and attributes, as a person would see it.
#pragma once
#include "wexlo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace testing_support {

// Thrown when a test's key script runs out while the program waits for input.
struct script_used_up {};

// Starts the headless backend with a script; resets every piece of library state.
void start_headless(std::string_view script = "", bool mouse = true, bool colour = true);
void stop_headless();
void type(std::string_view script);

std::string screen_row(int row);                 // screen line from 1, UTF-8
std::uint8_t screen_attr(int row, int col);      // PC attribute byte, line and column from 1
std::string screen_text(int row, int col, int n);
unsigned long cells_written();
void reset_cells_written();

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}
