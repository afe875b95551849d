// The password file: one salted PBKDF2-HMAC-SHA-256 hash per user.
#include "runtime/passwd/access_files.h"
#include "runtime/passwd/perms_text.h"
#include "runtime/passwd/sha256.h"
#include "runtime/passwd/users.h"
#include "passwd.h"
#include "runtime/platform/random_bytes.h"

#include <cstdlib>

namespace passwd {

namespace {

constexpr std::size_t salt_len = 16, hash_len = 32;

struct user_line {
    std::string user;
    unsigned perms = 0, iterations = 0;
    // Raw bytes here, hex in the file.
    std::string salt, hash;
};

std::optional<user_line> parse(const std::string &line)
{
    std::vector<std::string> f = split(line, ':');
    if (f.size() != 5) return std::nullopt;
    user_line u;
    u.user = f[0];
    std::optional<unsigned> perms = perms_from_text(f[1]);
    if (!perms) return std::nullopt;
    u.perms = *perms;
    char *end = nullptr;
    u.iterations = static_cast<unsigned>(std::strtoul(f[2].c_str(), &end, 10));
    // An empty field would also leave *end at the terminator, so it is tested by itself. The upper
    // bound limits the work one line can ask of check_password.
    if (f[2].empty() || *end || u.iterations == 0 || u.iterations > 10000000) return std::nullopt;
    if (!from_hex(f[3], u.salt) || !from_hex(f[4], u.hash) || u.hash.size() != hash_len) return std::nullopt;
    return u;
}

std::string derive(const std::string &password, const std::string &salt, unsigned iterations)
{
    std::vector<std::uint8_t> d = pbkdf2_sha256(password, salt, iterations, hash_len);
    return std::string(d.begin(), d.end());
}

}

std::optional<unsigned> check_password(const std::string &project, const std::string &user, const std::string &password)
{
    auto lines = read_lines(access_path(project, ".pwd"));
    // The loop doesn't stop at a match: with duplicate lines the last one wins.
    std::optional<user_line> found;
    if (lines)
        for (const std::string &l : *lines)
            if (auto u = parse(l); u && u->user == user) found = u;
    // Someone unknown is hashed too, so that the answer takes as long.
    user_line probe = found ? *found : user_line{"", 0, pbkdf2_iterations, std::string(salt_len, '\0'), std::string(hash_len, '\1')};
    // The iteration count comes from the line, so hashes made with another count still verify.
    const bool match = same_bytes(derive(password, probe.salt, probe.iterations), probe.hash);
    // found is tested apart from match, so the filler hash can never let an unknown user in.
    if (!found || !match) return std::nullopt;
    return found->perms;
}

}

// Replaces or adds a user, or removes one when password is null; an empty password is still set.
// Returns 0 when the file was written, 1 when there was no one to remove and -1 on failure. The
// password file must already be readable, even to add the first user.
extern "C" int setperms(const char *project, const char *userid, const char *password, unsigned int perms)
{
    using namespace passwd;
    if (project == nullptr || userid == nullptr || !project_ok(project) || !user_ok(userid)) return -1;
    const std::string path = access_path(project, ".pwd");
    auto lines = read_lines(path);
    if (!lines) return -1;
    std::vector<std::string> out;
    for (const std::string &l : *lines) {
        auto u = parse(l);
        // Lines that don't parse are carried over untouched; each line of this user goes,
        // duplicates included.
        if (!u || u->user != userid) out.push_back(l);
    }
    // Nothing to remove: the file stays as it is (or absent).
    if (password == nullptr && out.size() == lines->size()) return 1;
    if (password != nullptr) {
        // A new salt each time gives equal passwords different hashes.
        std::uint8_t salt[salt_len];
        if (!platform::random_bytes(salt, sizeof salt)) return -1;
        const std::string s(reinterpret_cast<char *>(salt), sizeof salt);
        const std::string h = derive(password, s, pbkdf2_iterations);
        out.push_back(std::string(userid) + ":" + std::to_string(perms) + ":" + std::to_string(pbkdf2_iterations) + ":" +
                      to_hex(salt, sizeof salt) + ":" + to_hex(reinterpret_cast<const std::uint8_t *>(h.data()), h.size()));
    }
    return write_lines(path, out) ? 0 : -1;
}
