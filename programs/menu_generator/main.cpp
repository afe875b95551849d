// menu-generator NAME: writes the C source of the menu program NAME.
#include "menu_generator/gen_driver.h"

int main(int argc, char **argv)
{
    menugen::run_generator(argc, argv);
}
