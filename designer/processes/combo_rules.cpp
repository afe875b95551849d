/*
 * Decides whether a process bit may join those an element already holds, and asks what to do about
 * one that is already set. combo_ok runs its refusals in a fixed order and shows the message of
 * the first that applies; its last test looks the bit up through conflict_set. change_or_delete
 * does not use the table and turns a two-item choice bar into one of the answer constants. None of
 * this writes to the element, so callers change pflags themselves.
 */
#include "designer/processes/combo_rules.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace designer {

namespace {

// A row is read one way: the bit being added, then the bits that must be clear. A rule that is to
// hold whichever process comes first needs an entry in both rows, as PF_COPY and PF_SET have.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 17> conflicts = {{
    {PF_PROTECTED, PF_RANGE | PF_CONDITION | PF_FUNCTION | PF_PICK | PF_GOTO | PF_SPACE},
    {PF_POPUP, PF_PICK | PF_XREF_UPDATE | PF_SPACE},
    {PF_RANGE, PF_PROTECTED},
    {PF_CONDITION, PF_PROTECTED},
    {PF_COPY, PF_SET | PF_INCREMENT},
    {PF_SET, PF_COPY | PF_INCREMENT},
    {PF_INCREMENT, PF_COPY | PF_SET},
    {PF_FUNCTION, PF_PROTECTED},
    {PF_PICK, PF_PROTECTED | PF_POPUP | PF_SPACE},
    {PF_XREF_INPUT, PF_XREF_UPDATE | PF_XREF_OUTPUT | PF_XREF_APPEND},
    {PF_XREF_UPDATE, PF_XREF_INPUT | PF_XREF_OUTPUT | PF_XREF_APPEND},
    {PF_WRAP, PF_PROTECTED | PF_POPUP | PF_PICK | PF_SPACE},
    {PF_SPACE, PF_PROTECTED | PF_POPUP | PF_PICK},
    {PF_XREF_OUTPUT, PF_XREF_INPUT | PF_XREF_UPDATE | PF_XREF_APPEND},
    {PF_XREF_APPEND, PF_XREF_INPUT | PF_XREF_UPDATE | PF_XREF_OUTPUT},
    {PF_JOIN, 0},
    {PF_GOTO, 0},
}};

constexpr std::uint32_t any_link = PF_XREF_INPUT | PF_XREF_UPDATE | PF_XREF_OUTPUT | PF_XREF_APPEND;

// The link kind of the list that holds e: x-ref lists only, as only they are reached by a link.
int list_link_kind(const elemrec &e)
{
    const int n = e.list_no;
    return n >= 0 && n < lst_no::count ? def_hdr.link_kind[static_cast<std::size_t>(n)] : 0;
}

}

std::uint32_t conflict_set(std::uint32_t bit)
{
    // Rows match by equality, so a mask of several bits finds none and gets the empty set.
    for (const auto &[b, set] : conflicts)
        if (b == bit) return set;
    return 0;
}

int combo_ok(const elemrec &e, std::uint32_t bit)
{
    if (e.type == 'E') {
        errmsg("No Processes Allowed on A Memo Field");
        return 0;
    }
    const int kind = list_link_kind(e);
    if ((kind == 'A' || kind == 'O') && bit == PF_XREF_INPUT) {
        errmsg("X-Ref's from Output/Append files are disallowed");
        return 0;
    }
    if (e.segmented != 0 && (bit & any_link) == 0) {
        errmsg("No Processes Allowed on a Segmented Key");
        return 0;
    }
    if (bit == PF_POPUP && (e.pflags & PF_XREF_INPUT) == 0) {
        errmsg("You need to define a X-Ref Read Link First");
        return 0;
    }
    // No row lists its own bit, so a process already set passes here and the caller can go on to
    // change, delete or toggle it.
    if ((e.pflags & conflict_set(bit)) != 0) {
        errmsg("Invalid Combination of Processes");
        return 0;
    }
    return 1;
}

int change_or_delete(bool already_set, const char *question)
{
    if (!already_set) return answer_change;
    const std::string q(question);
    // The 26 characters of " Dynamic Range Selection? " give w = 30, which puts Change at column 7
    // and Delete at 17; questions under 20 characters all give w = 24.
    const int w = static_cast<int>(std::max<std::size_t>(q.size(), 20)) + 4;
    static char change[] = "Change";
    static char del[] = "Delete";
    const choice_item items[] = {{5, w / 3 - 3, change}, {5, 2 * w / 3 - 3, del}, {NORMAL, REVVID, nullptr}};
    int win = 0;
    ncreate_w(12, 28, 7, w, &win);
    keys_w(K_F1, help_prompt, K_ESC, exit_prompt, 0);
    frame_w(boxset, NORMAL);
    xdisp_w(3, 2, 2, q.c_str());
    const int pick = choice_bar(items, 0, 28);
    if (top_w(&win)) delete_w();
    // The bar positions differ from the constants (Change is position 0 but answer_change is 1),
    // so pick is mapped, not returned.
    if (pick == 0) return answer_change;
    if (pick == 1) return answer_delete;
    return answer_leave;
}

}
