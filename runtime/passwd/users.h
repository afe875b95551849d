// Users of a project and their passwords.
#pragma once
#include <optional>
#include <string>

namespace passwd {

inline constexpr unsigned pbkdf2_iterations = 100000;

// The user's permissions when password is theirs; nothing otherwise (an
// unknown user costs the same time as a known one).
std::optional<unsigned> check_password(const std::string &project, const std::string &user, const std::string &password);

}
