// The print output: a DOS text stream, on which every byte 10 goes out as 13, 10.
#pragma once
#include "runtime/platform/dos_files.h"

#include <string>
#include <string_view>

namespace print {

class text_stream {
public:
    explicit text_stream(int fd) : fd_(fd) {}
    text_stream(text_stream &&) = default;
    text_stream &operator=(text_stream &&) = default;
    ~text_stream() { flush(); }

    void put(char c)
    {
        if (c == '\n') buffer_ += '\r';
        buffer_ += c;
        if (buffer_.size() >= flush_size) flush();
    }
    void write(std::string_view bytes)
    {
        for (char c : bytes) put(c);
    }
    // Hands what is buffered to the device; a printer sees each page whole.
    void flush();

private:
    static constexpr std::size_t flush_size = 4096;
    platform::file_handle fd_;
    std::string buffer_;
};

}
