// menu-passwd PROJECT USER PERMS: adds or replaces a user of a project's menu
// programs; the password is the first line of standard input, so that it
// never stands on a command line. menu-passwd -d PROJECT USER removes a user.
#include "passwd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "-d") == 0) {
        if (setperms(argv[2], argv[3], nullptr, 0) == 0) return 0;
        std::fprintf(stderr, "menu-passwd: could not remove %s from project %s\n", argv[3], argv[2]);
        return 1;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: menu-passwd PROJECT USER PERMS   (password on standard input)\n"
                             "       menu-passwd -d PROJECT USER\n");
        return 2;
    }
    char *end = nullptr;
    const unsigned long perms = std::strtoul(argv[3], &end, 0);
    if (*argv[3] == '\0' || *end != '\0') {
        std::fprintf(stderr, "menu-passwd: PERMS must be a number\n");
        return 2;
    }
    std::string password;
    if (!std::getline(std::cin, password) || password.empty()) {
        std::fprintf(stderr, "menu-passwd: no password on standard input\n");
        return 2;
    }
    if (!password.empty() && password.back() == '\r') password.pop_back();
    if (setperms(argv[1], argv[2], password.c_str(), static_cast<unsigned>(perms)) == 0) return 0;
    std::fprintf(stderr, "menu-passwd: could not set %s for project %s (user ids are letters, digits, '.', '_', '-')\n",
                 argv[2], argv[1]);
    return 1;
}
