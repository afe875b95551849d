// Texts that repeat: pooled strings shared by their calls, and loops over rows
// that hold the same entry in one column.
#include "menu_generator/c_text.h"
#include "menu_generator/conv_tables.h"

#include <cstdio>

namespace menugen {

namespace {

constexpr int pool_min = 10;   // texts longer than this are worth a pooled string
constexpr int loop_min = 3;    // rows that make a loop

// Entries of one pool may differ in length, which find_groups compares separately; unpooled
// entries must have equal text.
bool same_text(const text_entry &a, const text_entry &b)
{
    return a.pool == b.pool && (a.pool >= 0 || a.text == b.text);
}

}

// Takes each long text not yet pooled or looped and collects the other texts equal to it or to its
// beginning. Matches standing directly below one another also form a chain, which becomes a loop
// from 3 rows up.
void pool_strings(conv_tables &t, int &pool_number)
{
    auto &es = t.entries;
    for (std::size_t i = 0; i < es.size(); ++i) {
        text_entry &e = es[i];
        if (e.kind != k_text || e.length <= pool_min || e.pool >= 0 || e.group || e.member) continue;
        std::vector<std::size_t> matches, chain{i};
        // The search starts at 0, not after i, because a shorter text earlier in the table may be
        // the beginning of this one.
        for (std::size_t j = 0; j < es.size(); ++j) {
            const text_entry &m = es[j];
            if (j == i || m.kind != k_text || m.pool >= 0 || m.group || m.member) continue;
            // Only a beginning will do: "Customer num" can share the string of "Customer number",
            // but not the other way round.
            if (m.length > e.length || e.text.compare(0, m.text.size(), m.text) != 0) continue;
            if (m.length <= pool_min) continue;
            matches.push_back(j);
            const text_entry &last = es[chain.back()];
            // Equal length on top of the prefix test means equal text, so all rows of a chain can
            // be drawn by one call.
            if (m.col == e.col && m.row == last.row + 1 && m.length == e.length && m.attr == e.attr) chain.push_back(j);
        }
        if (matches.empty()) continue;
        const bool loop = chain.size() >= loop_min;
        const bool all_in_chain = matches.size() == chain.size() - 1;
        // A loop that covers all matches uses the text in one place and needs no declaration.
        // Three equal rows give just a loop; with a fourth copy elsewhere a pooled string is
        // declared as well.
        const bool declare = !(loop && all_in_chain);
        if (declare) {
            char decl[64];
            std::snprintf(decl, sizeof decl, "static char string%d[] = ", pool_number);
            t.decls.push_back(std::string(decl) + "\"" + c_string(e.text) + "\"");
            e.pool = pool_number;
            for (std::size_t j : matches) {
                es[j].pool = pool_number;
                // A shorter match uses only the first part of the pooled string, so its kind
                // changes to say so.
                if (es[j].length < e.length) es[j].kind = k_prefix;
            }
        }
        if (loop) {
            // The first entry carries the row count; the others are marked as members so that
            // neither function here takes them up again.
            for (std::size_t k = 1; k < chain.size(); ++k) es[chain[k]].member = true;
            e.group = static_cast<int>(chain.size());
            t.need_i = true;
        }
        // The number advances for a loop without a declaration too, so declared names may skip
        // numbers.
        ++pool_number;
    }
}

void find_groups(conv_tables &t)
{
    auto &es = t.entries;
    for (std::size_t i = 0; i < es.size(); ++i) {
        text_entry &e = es[i];
        if (e.group || e.member) continue;
        if (e.kind != k_text && e.kind != k_prefix && e.kind != k_hline && e.kind != k_hrun) continue;
        std::size_t n = 1;
        // Only neighbours in the table are compared, so the order of the entries decides what can
        // be grouped. Equal entries in rows 5, 6 and 7 of one column, standing next to each other,
        // give a group of 3.
        while (i + n < es.size()) {
            const text_entry &m = es[i + n], &prev = es[i + n - 1];
            if (m.group || m.member || m.kind != e.kind || m.length != e.length || m.attr != e.attr ||
                m.col != e.col || m.row != prev.row + 1 || m.ch != e.ch || m.set != e.set || !same_text(m, e))
                break;
            ++n;
        }
        if (n < loop_min) continue;
        e.group = static_cast<int>(n);
        for (std::size_t k = 1; k < n; ++k) es[i + k].member = true;
        if (e.kind != k_hrun) t.need_i = true;
    }
}

}
