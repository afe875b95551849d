// Table files and element dictionaries written byte by byte, as the suite's
// table maintenance leaves them, in a records directory under a test's own
// current directory.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dict_files {

using bytes = std::vector<std::uint8_t>;

inline void put16(bytes &b, std::size_t at, int v)
{
    // Low byte first, and higher bits are dropped: 300 (0x012c) is stored as 2c 01.
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void put32(bytes &b, std::size_t at, long v)
{
    // The shift works on the unsigned value, so negative ids come out in two's complement: -2
    // gives fe ff ff ff.
    for (int n = 0; n < 4; ++n) b[at + n] = static_cast<std::uint8_t>(static_cast<unsigned long>(v) >> 8 * n);
}

inline void put_text(bytes &b, std::size_t at, const std::string &s)
{
    // Writes no closing zero and checks no length. The callers start from zeroed records, and the
    // text has to fit its field.
    for (std::size_t n = 0; n < s.size(); ++n) b[at + n] = static_cast<std::uint8_t>(s[n]);
}

struct table_row {
    long id;
    int occurrences = 1;
    std::string prompt = {};
    char key_type = 'N';
    char segments = '0';
    std::vector<long> segment_ids{};
};

// Records are 78 bytes long. The first holds the dictionary name and the row count, so row r,
// counted from 0, starts at 78 * (r + 1).
inline bytes table_file(const std::string &dict, const std::vector<table_row> &rows)
{
    bytes b(78 * (rows.size() + 1), 0);
    put_text(b, 0, dict.substr(0, 14));
    put16(b, 60, static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t at = 78 * (r + 1);
        put32(b, at, rows[r].id);
        // The ids follow the row's own id at offsets 4, 8, 12 and 16. A fifth would be ignored,
        // and unused places stay zero.
        for (std::size_t s = 0; s < rows[r].segment_ids.size() && s < 4; ++s)
            put32(b, at + 4 * (s + 1), rows[r].segment_ids[s]);
        put16(b, at + 20, 0x5a5a);   // not read
        put16(b, at + 22, rows[r].occurrences);
        put_text(b, at + 24, rows[r].prompt);
        b[at + 55] = static_cast<std::uint8_t>(rows[r].key_type);
        b[at + 56] = 'z';   // not read
        b[at + 57] = static_cast<std::uint8_t>(rows[r].segments);
    }
    return b;
}

struct element {
    long id;
    std::string name = {};
    char type = 'A';
    std::string mask = {};
    std::string desc = "description";
};

// The name has bytes 0 to 10 and the description 11 to 41, closing zeros included; longer texts
// would run into the next field.
inline bytes element_record(const element &e)
{
    bytes b(138, 0);
    put_text(b, 0, e.name);
    put_text(b, 11, e.desc);
    b[42] = static_cast<std::uint8_t>(e.type);
    // The length is stored as text, not as a number.
    put_text(b, 43, "10");
    put_text(b, 47, e.mask);
    b[128] = 'N';
    put_text(b, 129, "ab");
    put32(b, 132, e.id);
    b[136] = ' ';
    return b;
}

// Records stand back to back without a header, unlike in a table file.
inline bytes dictionary(const std::vector<element> &elements)
{
    bytes all;
    for (const element &e : elements) {
        bytes r = element_record(e);
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}

inline void write(const std::filesystem::path &path, const bytes &b)
{
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the test opens the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(b.data()),
                                                 static_cast<std::streamsize>(b.size()));
}

// A missing file gives an empty vector, just as an empty file does.
inline bytes read(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), {});
}

// The working directory of one test: a fresh directory made current for its
// run, so that ".\records" and the swap files land in it.
class in_dir {
public:
    // old_ is set before the body changes directory, so it holds the place to return to.
    explicit in_dir(const std::filesystem::path &dir) : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~in_dir() { std::filesystem::current_path(old_); }
    // A copy would switch the directory back a second time when destroyed.
    in_dir(const in_dir &) = delete;
    in_dir &operator=(const in_dir &) = delete;

private:
    std::filesystem::path old_;
};

}
