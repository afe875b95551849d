// List windows on the headless screen: a window of 23 rows over the screen,
// lists of named records, hooks that log their calls, and the screen read
// back as the user sees it.
#pragma once
#include "tests/support/screen_fixture.h"
#include "runtime/listwin/listwin_state.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace listwin_test {

// Records are plain names; a row shows its name from column 5.
inline std::deque<std::string> records;
inline std::vector<std::string> calls;      // the hooks' log: "chg 8 e3"
inline std::vector<std::string *> pending;  // what the generator hands to build_lst
inline std::size_t next_pending = 0;

inline std::string rtrim(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

inline std::string name_of(void *record) { return record ? *static_cast<std::string *>(record) : "NULL"; }
inline void log_call(const char *hook, int row, void *record)
{
    calls.push_back(std::string(hook) + " " + std::to_string(row) + " " + name_of(record));
}

inline std::string *new_record(const std::string &name)
{
    records.push_back(name);
    return &records.back();
}

inline void show_row(int row, void *record)
{
    if (record != nullptr)
        bdisp_w(row, 5, NORMAL, 20, "%s", name_of(record).c_str());
    else
        rephoriz_w(row, 5, NORMAL, 20, ' ');
}

inline void *from_pending()
{
    return next_pending < pending.size() ? pending[next_pending++] : nullptr;
}

// The hooks a test sets, each logging its call.
inline void *log_chg(int row, void *record)
{
    log_call("chg", row, record);
    return record;
}
inline int log_find(int row, void *record)
{
    log_call("find", row, record);
    return 0;
}
inline void log_del(int row, void *record) { log_call("del", row, record); }
inline void log_tag() { calls.push_back("tag"); }
inline void log_undel(int row, void *record) { log_call("undel", row, record); }
inline void log_f2(int row, void *record) { log_call("f2", row, record); }
inline void log_f3(int row, void *record) { log_call("f3", row, record); }
inline void log_f4(int row, void *record) { log_call("f4", row, record); }
inline void log_space(int row, void *record) { log_call("space", row, record); }

// The current entry as cur_fn last saw it, before the last key read.
inline int seen_row = 0;
inline std::string seen_name;
inline void watch_current(int row, void *record)
{
    seen_row = row;
    seen_name = name_of(record);
}

class ListWindow : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        clear_lists();
        records.clear();
        calls.clear();
        seen_row = 0;
        seen_name.clear();
        create_w(1, 1, 23, 80);
        // The designers' rows: 6 to 20, marks in column 3, the marker in 4.
        first_row = 6;
        lstrow_n = 20;
        mark_col = 4;
        dsp_lst = show_row;
        cur_fn = watch_current;
    }
    void TearDown() override
    {
        clear_lists();
        ScreenTest::TearDown();
    }

    static void clear_lists()
    {
        for (int n = 0; n < LST_COUNT; ++n) {
            if (lst_tab[n].head == nullptr) continue;
            cur_lst = n;
            free_lst(nullptr);   // the records are the test's
        }
        for (auto &slot : lst_tab) slot = lst_slot{};
        cur_lst = -1;
        listwin::reset_engine();
    }

    // Sets slot n up with the current parameters and entries named prefix1..count.
    static void make_list(int n, int count, const std::string &prefix = "e")
    {
        ASSERT_EQ(new_lst(n), n);
        pending.clear();
        next_pending = 0;
        for (int i = 1; i <= count; ++i) pending.push_back(new_record(prefix + std::to_string(i)));
        build_lst(from_pending);
    }

    // The names of the current list from the head, with * for a tagged entry
    // and - for one marked deleted.
    static std::string order()
    {
        std::string out;
        for (lst_node *n = lst_tab[cur_lst].head; n != nullptr; n = n->next) {
            if (!out.empty()) out += ' ';
            out += name_of(n->data);
            if (n->tagged) out += '*';
            if (n->deleted) out += '-';
        }
        return out;
    }

    // Types the script and runs the window until the script is used up; the
    // screen then shows what the window showed while it waited.
    static void run_until_script_ends(const std::string &script)
    {
        testing_support::type(script);
        EXPECT_THROW(edit_lst(), testing_support::script_used_up);
    }
    // Types the script and runs the window to its end.
    static void run(const std::string &script)
    {
        testing_support::type(script);
        EXPECT_EQ(edit_lst(), nullptr);
    }

    static std::string row_name(int row) { return rtrim(testing_support::screen_text(row, 5, 20)); }
    static unsigned attr_of(int logical) { return colour[logical]; }
};

}
