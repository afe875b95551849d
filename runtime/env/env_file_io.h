// The only place where the environment file meets the operating system: one
// open file, closed when the object goes. Names are DOS-style paths.
#pragma once
#include <string>

namespace env {

class env_file_io {
public:
    enum class mode { existing, create };   // create: a missing file is made, an existing one kept
    enum class failure { none, not_found, access_denied, other };

    env_file_io(const std::string &dos_path, mode how);
    ~env_file_io();
    env_file_io(const env_file_io &) = delete;
    env_file_io &operator=(const env_file_io &) = delete;

    bool is_open() const { return fd_ >= 0; }
    failure why() const { return why_; }

    // Bytes moved, -1 when the call failed.
    long read_at(long offset, void *buf, long len);
    long write_at(long offset, const void *buf, long len);
    void close();

    static bool remove(const std::string &dos_path);

private:
    int fd_ = -1;
    failure why_ = failure::none;
};

}
