// RLE: any file unpacks without reading or writing outside it; any plain file
// packs and unpacks back to itself; the plain-file guard reads only the mark.
// The first two bytes pick the block length, the rest is the file.
#include "tests/fuzz/fuzz_support.h"
#include "runtime/rle/rle_io.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct mem_file {
    std::vector<unsigned char> data;
    int reclen = 1;
};

std::map<int, mem_file> files;

// The file table ends the program on a short read; here it is a fault of the
// caller, which must know the file's size.
int read_at(int fd, long offset, int len, void *buffer)
{
    const auto &d = files.at(fd).data;
    if (offset < 0 || len < 0 || offset + len > static_cast<long>(d.size())) fuzz::fault("read past the end");
    std::copy_n(d.begin() + offset, len, static_cast<unsigned char *>(buffer));
    return len;
}

int write_at(int fd, long offset, int len, const void *buffer)
{
    auto &d = files.at(fd).data;
    if (offset < 0 || len < 0) fuzz::fault("write before the start");
    if (static_cast<long>(d.size()) < offset + len) d.resize(static_cast<std::size_t>(offset + len));
    std::copy_n(static_cast<const unsigned char *>(buffer), len, d.begin() + offset);
    return len;
}

const rle::rle_io io = {
    [](int fd) { return static_cast<long>(files.at(fd).data.size()); },
    [](int fd, int n, void *b) { return read_at(fd, static_cast<long>(n) * files.at(fd).reclen, files.at(fd).reclen, b); },
    [](int fd, int n, const void *b) {
        return write_at(fd, static_cast<long>(n) * files.at(fd).reclen, files.at(fd).reclen, b);
    },
    read_at,
    write_at,
    [](const char *) {},
};

constexpr int in = 1, out = 2, back = 3;

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2) return 0;
    const int blklen = 1 + (data[0] | data[1] << 8) % 4096;
    const std::vector<unsigned char> file(data + 2, data + size);

    files.clear();
    files[in] = {file, 2};
    files[out] = {{}, blklen};
    const int unpacked = rle::unpack(io, in, out, blklen);
    if (unpacked == 1 && files[out].data.size() > file.size() / 2 * 255) fuzz::fault("more bytes out than runs hold");
    files[in].reclen = 1;
    rle::check(io, in);

    files.clear();
    files[in] = {file, blklen};
    files[out] = {{}, 2};
    std::vector<unsigned char> buffer(static_cast<std::size_t>(blklen) + 1);
    if (rle::pack(io, out, in, buffer.data(), blklen) < 0) {
        if (!file.empty()) fuzz::fault("a plain file refused");
        return 0;
    }
    files[back] = {{}, blklen};
    files[out].reclen = 2;
    if (rle::unpack(io, out, back, blklen) != 1) fuzz::fault("a packed file refused");
    if (files[back].data != file) fuzz::fault("unpacked bytes differ from the packed ones");
    return 0;
}
