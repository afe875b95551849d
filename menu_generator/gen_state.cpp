/*
 * Defines the one state object that the generator's passes share.
 */
#include "menu_generator/gen_state.h"

namespace menugen {

gen_state gen;

}
