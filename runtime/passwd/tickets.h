// Tickets: what a checked program hands on in place of the password. A ticket
// is 128 random bits; the ticket file keeps only its hash, the user, the
// permissions, the program that got it and when it runs out.
#pragma once
#include <optional>
#include <string>

namespace passwd {

inline constexpr long ticket_life = 12L * 3600;   // seconds
inline constexpr const char *ticket_mark = "tkt-";

std::optional<std::string> issue_ticket(const std::string &project, const std::string &user, unsigned perms);
// The permissions of a ticket that is the user's, has not run out and whose
// program still runs.
std::optional<unsigned> accept_ticket(const std::string &project, const std::string &user, const std::string &ticket);

}
