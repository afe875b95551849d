// Files in memory behind the record-file calls RLE makes: each handle has its
// bytes and record length, every call is logged, and a read past the end
// (which the file table would make fatal) fails the test.
#pragma once
#include "runtime/rle/rle_io.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using bytes = std::vector<unsigned char>;

// The record length only matters to get and put, which turn a record number into an offset with
// it. The absolute calls ignore it.
struct mem_file {
    bytes data;
    int reclen = 0;
};

class MemFiles : public testing::Test {
protected:
    // The functions placed in io are static and have no object to work on, so the files and logs
    // they use have to be static too.
    static inline std::map<int, mem_file> files;
    static inline std::vector<std::string> calls;
    static inline std::vector<std::string> messages;

    static constexpr int in = 5;
    static constexpr int out = 6;
    const rle::rle_io io = {size, get, put, abs_get, abs_put, message};

    // Static members outlive a single test, so what the previous test left behind must be removed
    // before each one.
    void SetUp() override
    {
        files.clear();
        calls.clear();
        messages.clear();
    }

    // Opening a handle again replaces its bytes and its record length, so a test can reuse the
    // same number.
    static void open(int fd, const bytes &data, int reclen) { files[fd] = {data, reclen}; }

    static bytes text(const std::string &s) { return bytes(s.begin(), s.end()); }

    // An unknown handle makes at() throw, so using a file that was never opened does not pass
    // unnoticed.
    static long size(int fd) { return static_cast<long>(files.at(fd).data.size()); }

    static int read_at(int fd, const char *fn, long offset, int len, void *buffer)
    {
        // The call is logged before the range check, so a read that fails is in the log too. An
        // entry looks like "get_rec(5,0,80)": handle, byte offset, length.
        calls.push_back(std::string(fn) + "(" + std::to_string(fd) + "," + std::to_string(offset) + "," +
                        std::to_string(len) + ")");
        const bytes &d = files.at(fd).data;
        if (offset < 0 || offset + len > static_cast<long>(d.size())) {
            ADD_FAILURE() << fn << " past the end of file " << fd;
            // The full length is reported even after a failed read, so the caller carries on, but
            // its buffer is left as it was.
            return len;
        }
        std::copy(d.begin() + offset, d.begin() + offset + len, static_cast<unsigned char *>(buffer));
        return len;
    }

    static int write_at(int fd, const char *fn, long offset, int len, const void *buffer)
    {
        calls.push_back(std::string(fn) + "(" + std::to_string(fd) + "," + std::to_string(offset) + "," +
                        std::to_string(len) + ")");
        bytes &d = files.at(fd).data;
        // A write past the end makes the file longer and fills a gap with zeros. A write inside it
        // replaces bytes and never shortens it.
        if (static_cast<long>(d.size()) < offset + len) d.resize(static_cast<std::size_t>(offset + len));
        auto *b = static_cast<const unsigned char *>(buffer);
        std::copy(b, b + len, d.begin() + offset);
        return len;
    }

    static int get(int fd, int n, void *buffer)
    {
        int reclen = files.at(fd).reclen;
        // Records count from 0, so record 2 with a length of 80 starts at byte 160. The number is
        // widened before multiplying so the product is computed as a long.
        return read_at(fd, "get_rec", static_cast<long>(n) * reclen, reclen, buffer);
    }
    static int put(int fd, int n, const void *buffer)
    {
        int reclen = files.at(fd).reclen;
        return write_at(fd, "put_rec", static_cast<long>(n) * reclen, reclen, buffer);
    }
    static int abs_get(int fd, long offset, int len, void *buffer) { return read_at(fd, "abs_get_rec", offset, len, buffer); }
    static int abs_put(int fd, long offset, int len, const void *buffer)
    {
        return write_at(fd, "abs_put_rec", offset, len, buffer);
    }
    // The text is copied into a string, so the log does not depend on how long the caller's
    // pointer lives.
    static void message(const char *text) { messages.emplace_back(text); }

    // Packs src in blocks of blklen; the packed bytes, or nothing when refused.
    int pack(const bytes &src, int blklen, bytes *packed = nullptr)
    {
        // The plain side is read in records of one block, the packed side has records of 2 bytes.
        open(in, src, blklen);
        open(out, {}, 2);
        // The work buffer is one byte larger than a block, as in the tests on real files.
        std::vector<unsigned char> buffer(static_cast<std::size_t>(blklen) + 1);
        int n = rle::pack(io, out, in, buffer.data(), blklen);
        // The bytes are handed back whatever the result was, so a test can check that a refused
        // call wrote nothing.
        if (packed != nullptr) *packed = files[out].data;
        return n;
    }

    int unpack(const bytes &packed, int blklen, bytes *plain = nullptr)
    {
        // The record lengths are swapped against pack, as the packed file is now the input. No
        // work buffer is passed.
        open(in, packed, 2);
        open(out, {}, blklen);
        int n = rle::unpack(io, in, out, blklen);
        if (plain != nullptr) *plain = files[out].data;
        return n;
    }
};
