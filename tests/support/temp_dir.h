// A fresh directory per test, removed with everything in it afterwards.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

struct temp_dir {
    std::filesystem::path path;

    temp_dir()
    {
        std::string t = (std::filesystem::temp_directory_path() / "wexlo_test_XXXXXX").string();
        path = ::mkdtemp(t.data());
    }
    ~temp_dir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(std::string_view name) const { return (path / name).string(); }

    void write(std::string_view name, std::string_view bytes) const
    {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
    std::string read(std::string_view name) const
    {
        std::ifstream in(path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// The name written as DOS would: a drive prefix and backslashes.
inline std::string dos_style(const std::string &path)
{
    std::string out = "C:" + path;
    for (char &c : out)
        if (c == '/') c = '\\';
    return out;
}
