// The help file as a text stream opened for reading and writing. Positions are
// byte offsets in the file, as a text stream's tell gives them; characters are
// read as a text stream reads them, so a CR LF written elsewhere is one
// newline. Writing puts the characters as they are: help files written here
// are plain LF text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace help {

class text_file {
public:
    text_file() = default;
    ~text_file() { close(); }
    text_file(const text_file &) = delete;
    text_file &operator=(const text_file &) = delete;

    // An existing file, read-write; false (and error()) when it did not open.
    bool open(const std::string &path);
    // A new, empty file; refuses a name that is taken (no planted link is followed).
    bool create(const std::string &path);
    // A file opened already, from its start; closed with this object.
    void adopt(int fd);
    // Writes what is buffered and closes; false when the buffered write failed.
    bool close();
    bool is_open() const { return fd_ >= 0; }

    // The next character, or -1 at the end of the file or after a read error.
    int get();
    bool seek(std::int64_t offset);
    std::int64_t tell() const { return pos_; }
    // The length in bytes, written but unflushed characters included; -1 on error.
    std::int64_t size();

    // Writes at the current position; false when the disk took fewer bytes.
    bool write(std::string_view text);
    bool put(char c) { return write(std::string_view(&c, 1)); }
    bool flush();

    // The DOS error number of the last failure, 0 for a short transfer.
    int error() const { return error_; }

private:
    int byte_at(std::int64_t offset);
    void fail(bool call_failed);

    int fd_ = -1;
    std::int64_t pos_ = 0;
    std::vector<char> read_buf_;
    std::int64_t read_base_ = 0;      // file offset of read_buf_[0]
    std::string write_buf_;
    std::int64_t write_base_ = 0;     // file offset of write_buf_[0]
    int error_ = 0;
};

}
