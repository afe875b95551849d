// Paths of files in the configured directories, by directory kind.
#include "runtime/env/env_settings.h"
#include "wexlo.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int current_dir = -1;
// Kind -> directory of the record; kind 7 is the current directory itself.
constexpr std::array<int, 9> dir_tab = {3, 5, 4, 2, 7, 6, 6, current_dir, 1};

// The one result every call overwrites. It grows with the path instead of
// cutting it, and a buffer it outgrows is kept, so that a pointer a caller
// still holds from an earlier call never dangles.
class path_result {
public:
    const char *set(const std::string &path)
    {
        if (path.size() + 1 > buf_->size()) {
            retired_.push_back(std::move(buf_));
            buf_ = std::make_unique<std::vector<char>>(path.size() + 1 + 64);
        }
        std::memcpy(buf_->data(), path.c_str(), path.size() + 1);
        return buf_->data();
    }

private:
    std::unique_ptr<std::vector<char>> buf_ = std::make_unique<std::vector<char>>(256);
    std::vector<std::unique_ptr<std::vector<char>>> retired_;
};

path_result result;

}

extern "C" const char *file_part(const char *path)
{
    const char *slash = std::strrchr(path, '\\');
    return slash != nullptr ? slash + 1 : path;
}

extern "C" const char *dir_path(const char *name, int kind)
{
    // A kind outside the table names no directory: the current one is the
    // harmless answer.
    int dir = kind >= 0 && kind < static_cast<int>(dir_tab.size()) ? dir_tab[kind] : current_dir;
    std::string path = dir == current_dir ? std::string(".") : env::env_directory(dir);
    if (name != nullptr && *name != '\0') {
        if (path.empty() || path.back() != '\\') path += '\\';
        path += file_part(name);
    } else if (!path.empty() && path.back() == '\\') {
        path.pop_back();
    }
    return result.set(path);
}
