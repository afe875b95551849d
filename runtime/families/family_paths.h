// Names of the files of a family: a directory, a separator, a base name and
// one extension.
#pragma once
#include <string>

namespace families {

inline std::string family_file(const std::string &dir, const std::string &base, const std::string &ext)
{
    return dir + '\\' + base + ext;
}

// The extension of a found name, with its dot; empty for none.
inline std::string extension_of(const std::string &name)
{
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

inline std::string upper(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A name that stays in its directory: no separator, not empty, no dots only.
inline bool plain_base(const std::string &base)
{
    return !base.empty() && base.find_first_of("/\\") == std::string::npos && base.find_first_not_of('.') != std::string::npos;
}

}
