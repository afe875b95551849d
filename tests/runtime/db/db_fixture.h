// The database tests' shared ground: a 28-byte "part" record built byte by
// byte, its field and key tables, a stand-in driver that answers from a script
// and logs its calls, and a fixture with the sequential driver in slot 1.
#pragma once
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_dir.h"
#include "runtime/db/db_state.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace db_test {

// part: 0 name text[8], 8 qty int16, 10 id int32, 14 rate float,
// 18 price double, 26 two spare bytes.
constexpr int part_len = 28;

struct part {
    std::string name;
    std::int16_t qty = 0;
    std::int32_t id = 0;
    float rate = 0;
    double price = 0;
};

inline void put_le(std::string &b, std::size_t at, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::string bytes_of(const part &p)
{
    std::string b(part_len, '\0');
    p.name.copy(b.data(), 8);
    put_le(b, 8, static_cast<std::uint16_t>(p.qty), 2);
    put_le(b, 10, static_cast<std::uint32_t>(p.id), 4);
    put_le(b, 14, std::bit_cast<std::uint32_t>(p.rate), 4);
    put_le(b, 18, std::bit_cast<std::uint64_t>(p.price), 8);
    return b;
}

inline const std::string deleted(part_len, '\0');

inline std::string file_of(const std::vector<std::string> &records)
{
    std::string all;
    for (const std::string &r : records) all += r;
    return all;
}

// The name at the front of a record buffer.
inline std::string name_in(const std::string &record) { return std::string(record.c_str()); }

inline char *text(const char *s) { return const_cast<char *>(s); }

inline dbfield part_fields[] = {
    {text("name"), DB_TEXT, 8, 0, text("XXXXXXXX")},
    {text("qty"), DB_SHORT, 2, 8, nullptr},
    {text("id"), DB_LONG, 4, 10, nullptr},
    {text("rate"), DB_FLOAT, 4, 14, nullptr},
    {text("price"), DB_DOUBLE, 8, 18, nullptr},
    {text("spare"), 7, 2, 26, nullptr},   // a type no comparison knows
    {nullptr, 0, 0, 0, nullptr},
};

// Key numbers as db_key takes them.
enum : int { by_name = 1, by_qty, by_id, by_rate, by_price, by_spare, by_name_qty, by_qty_name };

inline dbkey part_keys[] = {
    {1, 0, {0}, {8}, {0}},
    {1, 0, {8}, {2}, {1}},
    {1, 0, {10}, {4}, {2}},
    {1, 0, {14}, {4}, {3}},
    {1, 0, {18}, {8}, {4}},
    {1, 0, {26}, {2}, {5}},
    {2, 0, {0, 8}, {8, 2}, {0, 1}},
    {2, 0, {8, 0}, {2, 8}, {1, 0}},
    {-1, 0, {0}, {0}, {0}},
};

// A driver that answers each entry from its queue (0 once the queue is empty)
// and logs every call by entry name.
struct fake_driver {
    static inline std::map<std::string, std::deque<int>> answers;
    static inline std::vector<std::string> log;
    static inline std::vector<std::string> texts;   // what init, set_names and open_name were given

    static void reset()
    {
        answers.clear();
        log.clear();
        texts.clear();
    }
    static int answer(const char *entry)
    {
        log.emplace_back(entry);
        std::deque<int> &q = answers[entry];
        if (q.empty()) return 0;
        int a = q.front();
        q.pop_front();
        return a;
    }
    static int count(const std::string &entry)
    {
        int n = 0;
        for (const std::string &e : log) n += e == entry;
        return n;
    }
    static void install(int slot)
    {
        dbdriver d{};
#define FAKE(entry) d.entry = [](int, void *) { return answer(#entry); }
        FAKE(open); FAKE(close); FAKE(add); FAKE(del); FAKE(find); FAKE(first); FAKE(last); FAKE(lock);
        FAKE(next); FAKE(prev); FAKE(after); FAKE(update); FAKE(reserved1); FAKE(reserved2); FAKE(reserved3);
        FAKE(reserved4); FAKE(select_key); FAKE(reread);
#undef FAKE
        d.init = [](int, void *arg) {
            texts.push_back(arg ? static_cast<const char *>(arg) : "(null)");
            return answer("init");
        };
        d.set_names = [](int, void *arg) {
            const char *names = static_cast<const char *>(arg);
            texts.push_back(std::string(names) + "|" + (names + 20));
            return answer("set_names");
        };
        d.open_name = [](int, void *arg) {
            texts.push_back(static_cast<const char *>(arg));
            return answer("open_name");
        };
        db_drivers[slot] = d;
    }
};

constexpr int fake_slot = 2;

class DbTest : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        db::layer() = {};   // no test inherits another's start-up or stored names
        reg_seqdrv(1);
        fake_driver::reset();
        fake_driver::install(fake_slot);
        db_quiet = 1;
    }
    void TearDown() override
    {
        db_quiet = 1;
        for (int d = 0; d < DB_FILES; ++d)
            if (db_files[d].in_use) db_close(d);
        for (int n = 2; n <= DB_DRIVERS; ++n) db_drivers[n] = dbdriver{};
        db_quiet = 0;
        ScreenTest::TearDown();
    }

    int open_parts(const std::string &file = "parts.dat", int flags = 0)
    {
        return db_open((dir / file).c_str(), part_len, part_keys, part_fields, flags, 1);
    }
    int open_fake(const char *name = "PARTS.DAT")
    {
        return db_open(name, part_len, part_keys, part_fields, 0, fake_slot);
    }
    void write_parts(const std::vector<std::string> &records, const std::string &file = "parts.dat") const
    {
        dir.write(file, file_of(records));
    }

    temp_dir dir;
    std::string rec = std::string(part_len, '\0');   // the caller's buffer
    void *buf() { return rec.data(); }
};

// Some row of the screen holds text.
inline bool screen_shows(const std::string &text)
{
    for (int row = 1; row <= 25; ++row)
        if (testing_support::screen_row(row).find(text) != std::string::npos) return true;
    return false;
}

// Runs f, which must stop at a message box waiting for its key.
template <typename F> void shows_box(F f) { EXPECT_THROW(f(), testing_support::script_used_up); }

}
