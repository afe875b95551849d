/*
 * Buffers reads and writes of one file behind a single position, pos_. Reads come from a window of
 * up to 4096 bytes and writes gather in a second buffer, each remembering the file offset it
 * starts at. Only one of them holds data at a time: byte_at flushes pending writes first, and
 * write discards the read window. seek therefore just moves pos_, and the platform seek waits
 * until a buffer is filled or flushed.
 */
#include "runtime/help/help_text_file.h"
#include "runtime/platform/dos_files.h"

namespace help {

namespace {
constexpr std::size_t read_chunk = 4096;
constexpr std::size_t write_chunk = 65536;
}

bool text_file::open(const std::string &path)
{
    close();
    fd_ = platform::open_existing(path);
    if (fd_ < 0) fail(true);
    pos_ = 0;
    return fd_ >= 0;
}

bool text_file::create(const std::string &path)
{
    close();
    fd_ = platform::create_new(path);
    if (fd_ < 0) fail(true);
    pos_ = 0;
    return fd_ >= 0;
}

// Takes over the descriptor: close() will close it, and work starts at offset 0 wherever fd stood
// before.
void text_file::adopt(int fd)
{
    close();
    fd_ = fd;
    pos_ = 0;
}

// The result is that of the last flush, so false means buffered text was not fully written; the
// descriptor is closed either way.
bool text_file::close()
{
    if (fd_ < 0) return true;
    const bool ok = flush();
    platform::close(fd_);
    fd_ = -1;
    read_buf_.clear();
    write_buf_.clear();
    return ok;
}

void text_file::fail(bool call_failed) { error_ = call_failed ? platform::dos_error() : 0; }

int text_file::byte_at(std::int64_t offset)
{
    if (fd_ < 0 || offset < 0 || !flush()) return -1;
    const auto have = static_cast<std::int64_t>(read_buf_.size());
    if (offset >= read_base_ && offset < read_base_ + have)
        return static_cast<unsigned char>(read_buf_[static_cast<std::size_t>(offset - read_base_)]);
    read_buf_.resize(read_chunk);
    read_base_ = offset;
    long got = -1;
    if (platform::seek(fd_, offset, platform::seek_from::start) >= 0)
        got = platform::read(fd_, read_buf_.data(), read_chunk);
    if (got < 0) fail(true);
    // The window shrinks to what was read, so at the end of the file it is empty and a later call
    // reads again.
    read_buf_.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return got > 0 ? static_cast<unsigned char>(read_buf_[0]) : -1;
}

int text_file::get()
{
    const int c = byte_at(pos_);
    if (c < 0) return -1;
    // CR LF counts as one newline but advances two bytes, so pos_ remains a true file offset: with
    // CR at 10, the next character is at 12. A lone CR is returned unchanged.
    if (c == '\r' && byte_at(pos_ + 1) == '\n') {
        pos_ += 2;
        return '\n';
    }
    ++pos_;
    return c;
}

bool text_file::seek(std::int64_t offset)
{
    if (fd_ < 0 || offset < 0) {
        error_ = fd_ < 0 ? platform::dos_err::invalid_handle : platform::dos_err::invalid_parameter;
        return false;
    }
    pos_ = offset;
    return true;
}

std::int64_t text_file::size()
{
    // Pending text is flushed first so that it counts towards the size.
    if (fd_ < 0 || !flush()) return -1;
    const std::int64_t end = platform::seek(fd_, 0, platform::seek_from::end);
    if (end < 0) fail(true);
    return end;
}

bool text_file::write(std::string_view text)
{
    if (fd_ < 0) {
        error_ = platform::dos_err::invalid_handle;
        return false;
    }
    read_buf_.clear();
    // The buffer holds one unbroken run: with 40 characters from offset 100, only a write at 140
    // can join it, and any other position flushes first.
    if (!write_buf_.empty() && pos_ != write_base_ + static_cast<std::int64_t>(write_buf_.size()) && !flush())
        return false;
    if (write_buf_.empty()) write_base_ = pos_;
    write_buf_.append(text);
    pos_ += static_cast<std::int64_t>(text.size());
    // Below 65536 bytes, true means only that the text is buffered; a disk error then appears at a
    // later flush.
    return write_buf_.size() < write_chunk || flush();
}

bool text_file::flush()
{
    if (write_buf_.empty()) return true;
    if (fd_ < 0) return false;
    long put = -1;
    if (platform::seek(fd_, write_base_, platform::seek_from::start) >= 0)
        put = platform::write(fd_, write_buf_.data(), write_buf_.size());
    const bool ok = put == static_cast<long>(write_buf_.size());
    // A short write without an error from the platform is reported as a full disk.
    if (!ok) error_ = put < 0 ? platform::dos_error() : platform::dos_err::disk_full;
    write_buf_.clear();
    return ok;
}

}
