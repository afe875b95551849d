// A file written whole or not at all: the bytes go to a new file beside the
// target (created exclusively, so no planted link is followed), which takes
// the target's place in one step once every byte is on the disk. Until then
// the target is as it was, whatever fails or however the program ends; the
// temporary file goes with the object, or with the run (run_files.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class whole_file {
public:
    // A temporary file made in the directory of target ("" when none could be).
    explicit whole_file(std::string_view target);
    ~whole_file();
    whole_file(const whole_file &) = delete;
    whole_file &operator=(const whole_file &) = delete;

    // Writes at a byte offset; false from the first write that fails or comes
    // back short (a full disk), after which nothing more is written.
    bool put(std::int64_t offset, const void *bytes, std::size_t n);
    // Flushed to the disk and closed, still under its temporary name: false
    // after any failure, the temporary file then gone. Several files of one
    // save are all finished before any takes its target's place.
    bool finish();
    // In the target's place, in one step: false when the rename failed.
    bool put_in_place();
    // Both: false, with the target untouched, when any step failed.
    bool commit() { return finish() && put_in_place(); }
    bool ok() const { return !failed_ && (fd_ >= 0 || finished_); }

private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
    bool finished_ = false;
    void discard();
};

}
