// menu-passwd PROJECT USER PERMS: adds or replaces a user of a project's menu
// programs; the password is the first line of standard input, so that it
// never stands on a command line. menu-passwd -d PROJECT USER removes a user.
// Exit status: 0 done, 1 not done (nothing to remove, a file that cannot be
// written), 2 a command line or password that cannot be used.
#include "passwd.h"
#include "runtime/passwd/perms_text.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "-d") == 0) {
        const int removed = setperms(argv[2], argv[3], nullptr, 0);
        if (removed == 0) return 0;
        if (removed > 0)
            std::fprintf(stderr, "menu-passwd: %s is not a user of project %s: nothing removed\n", argv[3], argv[2]);
        else
            std::fprintf(stderr, "menu-passwd: could not remove %s from project %s\n", argv[3], argv[2]);
        return 1;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: menu-passwd PROJECT USER PERMS   (password on standard input)\n"
                             "       menu-passwd -d PROJECT USER\n");
        return 2;
    }
    const std::optional<unsigned> perms = passwd::perms_from_text(argv[3], 0);
    if (!perms) {
        std::fprintf(stderr, "menu-passwd: PERMS must be a number from 0 to %u\n", std::numeric_limits<unsigned>::max());
        return 2;
    }
    std::string password;
    if (!std::getline(std::cin, password) || password.empty()) {
        std::fprintf(stderr, "menu-passwd: no password on standard input\n");
        return 2;
    }
    if (!password.empty() && password.back() == '\r') password.pop_back();
    if (setperms(argv[1], argv[2], password.c_str(), *perms) == 0) return 0;
    std::fprintf(stderr, "menu-passwd: could not set %s for project %s (user ids are letters, digits, '.', '_', '-')\n",
                 argv[2], argv[1]);
    return 1;
}
