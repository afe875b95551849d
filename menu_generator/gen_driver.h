// The generator's entry and the fixed order of its passes.
#pragma once

namespace menugen {

// The program: start-up, the passes and one of the two exits. Never returns.
[[noreturn]] void run_generator(int argc, char **argv);

// The passes over the tree of gen.main_name, with the window system up and the
// environment read: the menu tree, declarations, shared functions and menu
// functions, written to the open output. Returns false after writing the
// one-message program of a main menu without prompts.
bool generate_tree();
// Forgets the tree, the list slots and the state of an earlier run.
void reset_generator();
// The environment's options into the generator's switches.
void take_options();

}
