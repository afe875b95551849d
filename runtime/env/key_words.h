// The 18 key-label words: labels of key lines, buttons and choice bars.
#pragma once
#include <string>

namespace env {

// Sets word n (record order) when the library holds it; a program that defines
// the word itself keeps its own text, since the library cannot know its size.
void set_key_word(int n, const std::string &text);
// The text in use under the word's name, the program's own when it has one.
const char *key_word(int n);
const char *key_word_default(int n);
bool library_holds_word(int n);

}
