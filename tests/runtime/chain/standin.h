// Stand-ins for the suite's other programs: small shell scripts on PATH that
// record the arguments they receive and the directory they ran in.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace standin {

namespace fs = std::filesystem;

class temp_dir {
public:
    temp_dir()
    {
        std::string tmpl = (fs::temp_directory_path() / "standin.XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "mkdtemp";
        path = tmpl;
    }
    ~temp_dir()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    temp_dir(const temp_dir &) = delete;
    temp_dir &operator=(const temp_dir &) = delete;
    fs::path path;
};

// dir/name: records its arguments in dir/name.args (each ended by a NUL) and
// its working directory in dir/name.cwd, runs extra, exits with status.
inline fs::path write_program(const fs::path &dir, const std::string &name, int status = 0,
                              const std::string &extra = "")
{
    fs::path p = dir / name;
    std::ofstream(p) << "#!/bin/sh\n"
                     << "for a in \"$@\"; do printf '%s\\000' \"$a\"; done > '" << (dir / (name + ".args")).string() << "'\n"
                     << "pwd > '" << (dir / (name + ".cwd")).string() << "'\n"
                     << extra << "\n"
                     << "exit " << status << "\n";
    fs::permissions(p, fs::perms::owner_all);
    return p;
}

// The arguments the stand-in received after its name; nothing when it never ran.
inline std::optional<std::vector<std::string>> received(const fs::path &dir, const std::string &name)
{
    std::ifstream in(dir / (name + ".args"), std::ios::binary);
    if (!in) return std::nullopt;
    std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == '\0') {
            args.push_back(all.substr(start, i - start));
            start = i + 1;
        }
    return args;
}

inline std::string ran_in(const fs::path &dir, const std::string &name)
{
    std::ifstream in(dir / (name + ".cwd"));
    std::string line;
    std::getline(in, line);
    return line;
}

// Puts dir first on PATH (and sets or clears other variables) for one test.
class env_guard {
public:
    void set(const char *name, const std::optional<std::string> &value)
    {
        if (!saved_.count(name)) {
            const char *old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    void path_first(const fs::path &dir)
    {
        const char *old = std::getenv("PATH");
        set("PATH", dir.string() + ":" + (old ? old : "/usr/bin:/bin"));
    }
    ~env_guard()
    {
        for (auto &[name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}
