// Key scripts: what a test or a recorded session types and clicks, as text.
//   plain characters      typed as they stand (UTF-8 that code page 437 has too)
//   <Enter> <Esc> <Tab> <BS> <Up> <PgDn> <F1> ... <Space>   named keys
//   <S-Tab> <C-Home> <A-F1> <C-x> <A-x>                      with Shift, Ctrl, Alt
//   <Press r c> <Drag r c> <Release r c>   primary button at screen row r, column c (from 1,
//                                         on the 25 x 80 screen)
//   <RPress r c> <RRelease r c> <Move r c> <Click r c>      secondary button, pointer, both
//   <lt>                                                     a literal '<'
// Line ends in the script are layout, not keys.
#pragma once
#include "runtime/platform/input_queue.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct key_script {
    std::vector<input_event> events;
    std::string error;            // empty when the whole script was read
};

key_script parse_key_script(std::string_view text);

}
