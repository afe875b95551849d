// The echo window of display mode 1: every written line scrolls past in it.
#pragma once
#include <string>

namespace menugen {

void open_echo_w();
void echo_line(const std::string &text);
// Moves the content of the window of handle by whole rows and columns
// (negative: up or left); freed cells are blanks in attribute 5.
void scroll_w(int *handle, int rows, int cols);
int *echo_handle();

}
