// The two files of a project's password access, beside the environment file:
// "PROJECT.pwd" (users: "user:perms:iterations:salt:hash", hex) and
// "PROJECT.tkt" (tickets: "user:perms:pid:expiry:sha256 of the ticket").
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace passwd {

// False when the project cannot name a file (empty, a path, control bytes).
bool project_ok(const std::string &project);
bool user_ok(const std::string &user);
std::string access_path(const std::string &project, const char *ext);

// True when the file is there and users other than its owner may write it.
bool others_can_write(const std::string &path);

// The lines of a file; nothing when it cannot be read (an empty list when it
// does not exist).
std::optional<std::vector<std::string>> read_lines(const std::string &path);
// Replaces the file in one step with lines, readable by its owner only.
bool write_lines(const std::string &path, const std::vector<std::string> &lines);
std::vector<std::string> split(const std::string &line, char sep);

}
