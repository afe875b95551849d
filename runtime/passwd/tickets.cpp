/*
 * Issues a ticket by appending a line with its hash to the project's .tkt file, and accepts one by
 * hashing what is presented and searching those lines. Both directions share parse and live, so a
 * line that is malformed, expired or tied to an ended process counts for nothing. Issuing also
 * rewrites the file without such lines, which keeps it from growing.
 */
#include "runtime/passwd/tickets.h"
#include "runtime/passwd/access_files.h"
#include "runtime/passwd/perms_text.h"
#include "runtime/passwd/sha256.h"
#include "runtime/platform/process_alive.h"
#include "runtime/platform/random_bytes.h"
#include "wexlo.h"

#include <cstdlib>

namespace passwd {

namespace {

struct ticket_line {
    std::string user;
    unsigned perms = 0;
    int pid = 0;
    long expiry = 0;
    std::string hash;   // hex
};

std::optional<ticket_line> parse(const std::string &line)
{
    std::vector<std::string> f = split(line, ':');
    if (f.size() != 5) return std::nullopt;
    ticket_line t;
    t.user = f[0];
    std::optional<unsigned> perms = perms_from_text(f[1]);
    if (!perms) return std::nullopt;
    t.perms = *perms;
    t.pid = std::atoi(f[2].c_str());
    // Text that is no number reads as 0, an expiry that live() rejects.
    t.expiry = std::atol(f[3].c_str());
    t.hash = f[4];
    return t;
}

// A negative 32-bit time becomes positive where long has 64 bits.
long now() { return static_cast<long>(static_cast<std::uint32_t>(today())); }

bool live(const ticket_line &t) { return t.expiry > now() && platform::process_alive(t.pid); }

// The hash covers the whole ticket: the 4 characters of the mark and 32 hex digits.
std::string hash_of(const std::string &ticket)
{
    digest d = sha256_of(ticket);
    return to_hex(d.data(), d.size());
}

}

std::optional<std::string> issue_ticket(const std::string &project, const std::string &user, unsigned perms)
{
    std::uint8_t bits[16];
    if (!platform::random_bytes(bits, sizeof bits)) return std::nullopt;
    const std::string ticket = ticket_mark + to_hex(bits, sizeof bits);
    const std::string path = access_path(project, ".tkt");
    auto lines = read_lines(path);
    std::vector<std::string> keep;
    if (lines)
        for (const std::string &l : *lines)
            if (auto t = parse(l); t && live(*t)) keep.push_back(l);
    // The pid is the issuer's own, so the ticket ends with this process or after ticket_life:
    // issued at 1000, it is live through 44199.
    keep.push_back(user + ":" + std::to_string(perms) + ":" + std::to_string(platform::process_id()) + ":" +
                   std::to_string(now() + ticket_life) + ":" + hash_of(ticket));
    // The ticket is given out only once its hash is stored.
    if (!write_lines(path, keep)) return std::nullopt;
    return ticket;
}

std::optional<unsigned> accept_ticket(const std::string &project, const std::string &user, const std::string &ticket)
{
    if (ticket.rfind(ticket_mark, 0) != 0) return std::nullopt;
    auto lines = read_lines(access_path(project, ".tkt"));
    if (!lines) return std::nullopt;
    const std::string h = hash_of(ticket);
    std::optional<unsigned> perms;
    for (const std::string &l : *lines) {
        auto t = parse(l);
        if (t && same_bytes(t->hash, h) && t->user == user && live(*t)) perms = t->perms;
    }
    return perms;
}

}
