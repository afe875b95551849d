// checkperms: the gate of a project's menu programs.
#include "runtime/passwd/access_files.h"
#include "runtime/passwd/tickets.h"
#include "runtime/passwd/users.h"
#include "passwd.h"
#include "runtime/platform/dos_names.h"
#include "wexlo.h"

#include <cstdlib>
#include <cstring>

namespace {

// Callers rely on this not returning: they use the optional they tested right after the call.
// std::exit does not unwind the stack, so their local objects are not destroyed.
[[noreturn]] void deny(const char *format, const char *what)
{
    errmsg(format, what);
    reset_screen();
    std::exit(1);
}

// One line of input at (row, col) of the current window; hidden shows '*'.
std::string read_line(const std::string &project, int row, int col, std::size_t max, bool hidden)
{
    std::string text;
    for (;;) {
        std::string shown = hidden ? std::string(text.size(), '*') : text;
        // Padding to the full field width wipes the character a backspace has just removed.
        shown.resize(max, ' ');
        xdisp_w(row, col, REVVID, shown.c_str());
        cursor_w(row, col + static_cast<int>(text.size()));
        int key = inchar();
        if (key == K_CR) return text;
        if (key == K_ESC) deny("Access to project ^%s^ cancelled", project.c_str());
        if (key == K_BS) {
            if (!text.empty()) text.pop_back();
        } else if (key >= 0x20 && key < 0x7F && text.size() < max) {
            text += static_cast<char>(key);
        }
    }
}

// Copies at most size - 1 bytes and always ends the text with a zero; size must be at least 1, or
// the subtraction would wrap.
void fill(char *buffer, std::size_t size, const std::string &text)
{
    std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

}

// Returns the permission word by one of two ways: a ticket on the command line, or a sign-on in a
// window. Either way userid and password are filled, so they must have room for NAMEARLEN and
// PWDARLEN bytes. A refusal ends the program instead of returning.
extern "C" unsigned int checkperms(const char *project_name, int argc, char *argv[], char *userid, char *password)
{
    using namespace passwd;
    const std::string project = project_name ? project_name : "";
    // A null name has become empty here and is refused; the check must come before access_path
    // joins the name into a path.
    if (!project_ok(project)) deny("^%s^ cannot name a project's password file", project.c_str());
    // As ssh with its keys: a file that others may change vouches for no one.
    for (const char *ext : {".pwd", ".tkt"}) {
        // Both files are checked before either way in is tried, as one answers for passwords and
        // the other for tickets.
        const std::string path = access_path(project, ext);
        if (others_can_write(path))
            deny("Access refused: other users may write\n^%s^\nOnly its owner may write it (chmod go-w).",
                 platform::resolve_existing(path).c_str());
    }

    // A program started by a checked one: its ticket stands for the password.
    if (argc >= 3 && argv != nullptr && argv[1] != nullptr && argv[2] != nullptr &&
        std::strncmp(argv[2], ticket_mark, std::strlen(ticket_mark)) == 0) {
        // The permissions come from the ticket check, not from anything the command line claims.
        std::optional<unsigned> perms = accept_ticket(project, argv[1], argv[2]);
        if (!perms) deny("The access ticket of ^%s^ is not valid: please sign on again", argv[1]);
        fill(userid, NAMEARLEN, argv[1]);
        fill(password, PWDARLEN, argv[2]);
        return *perms;
    }

    int win = 0;
    ncreate_w(9, 14, 6, 52, &win);
    clear_w(NORMAL, ' ');
    frame_w(0, NORMAL);
    cdisp_w(1, 1, BOLD, 52, " Project %s ", project.c_str());
    xdisp_w(3, 3, NORMAL, "User Id  :");
    xdisp_w(4, 3, NORMAL, "Password :");
    // The limit matches the userid buffer less its closing zero, so fill does not cut the name.
    const std::string user = read_line(project, 3, 14, NAMEARLEN - 1, false);
    std::string secret = read_line(project, 4, 14, 24, true);
    // A malformed user id skips the password check and ends in the same message as a wrong
    // password, which does not tell the two apart.
    const std::optional<unsigned> checked = user_ok(user) ? check_password(project, user, secret) : std::nullopt;
    std::fill(secret.begin(), secret.end(), '\0');
    if (sel_w(&win)) delete_w();
    if (!checked) deny("Access denied: the user id or password for project ^%s^ is not right", project.c_str());
    const unsigned perms = checked.value_or(PERM_DEFAULT);
    std::optional<std::string> ticket = issue_ticket(project, user, perms);
    if (!ticket) deny("Access to project ^%s^ cannot be recorded: check the home directory", project.c_str());
    fill(userid, NAMEARLEN, user);
    // The caller's password buffer receives the new ticket, not the password typed; handed on as
    // the second argument, it lets a started program skip the sign-on.
    fill(password, PWDARLEN, *ticket);
    return perms;
}
