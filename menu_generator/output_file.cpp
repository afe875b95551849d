/*
 * Buffers the generated text and either sends it to a temporary work file or keeps it in memory,
 * as the open call chose. One output exists at a time, held in the variables below, so opening
 * another discards the one before. Text goes from out_bytes through the buffer to the work file,
 * and commit_output renames that file onto the target.
 */
#include "menu_generator/output_file.h"
#include "runtime/platform/dos_files.h"

namespace menugen {

namespace {

enum class mode { closed, file, memory };
mode state = mode::closed;
std::string buffer;
std::string target_path;
std::string work_path;
platform::file_handle work;
bool write_failed = false;

constexpr std::size_t flush_at = 64 * 1024;

void flush_buffer()
{
    if (state != mode::file || buffer.empty()) return;
    // After one failed write later text is dropped, but the buffer is still emptied, so it cannot
    // grow without bound; commit_output then reports the failure.
    if (!write_failed) {
        long n = platform::write(work.get(), buffer.data(), buffer.size());
        if (n < 0 || static_cast<std::size_t>(n) != buffer.size()) write_failed = true;
    }
    buffer.clear();
}

}

bool open_output(const std::string &target)
{
    discard_output();
    std::string name = target;
    std::size_t cut = name.find_last_of("/\\");
    // The work file shares the target's directory, so the final rename stays within it: "src/a.c"
    // gives "src/mgXXXXXX", a bare "a.c" gives "mgXXXXXX".
    name = (cut == std::string::npos ? std::string() : name.substr(0, cut + 1)) + "mgXXXXXX";
    // The source is the user's file like any other: not readable by its owner only.
    int fd = platform::create_temp(name, platform::temp_access::shared);
    if (fd < 0) return false;
    work.reset(fd);
    work_path = name;
    target_path = target;
    write_failed = false;
    buffer.clear();
    state = mode::file;
    return true;
}

void open_output_memory()
{
    discard_output();
    buffer.clear();
    state = mode::memory;
}

bool output_open() { return state != mode::closed; }

void out_bytes(std::string_view bytes)
{
    if (state == mode::closed) return;
    buffer.append(bytes);
    if (state == mode::file && buffer.size() >= flush_at) flush_buffer();
}

const std::string &output_text() { return buffer; }

bool commit_output()
{
    // A memory output stays open and readable after a commit.
    if (state != mode::file) return state == mode::memory;
    flush_buffer();
    bool ok = !write_failed && work.get() >= 0;
    // Closing comes before the rename, and a failed close counts as a failed write.
    if (work.get() >= 0 && platform::close(work.release()) != 0) ok = false;
    if (ok) ok = platform::replace_file(work_path, target_path) == 0;
    if (!ok) platform::unlink(work_path);
    state = mode::closed;
    return ok;
}

void discard_output()
{
    if (state == mode::file) {
        work.reset();
        platform::unlink(work_path);
    }
    buffer.clear();
    state = mode::closed;
}

const std::string &output_target() { return target_path; }

}
