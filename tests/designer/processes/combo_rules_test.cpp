// The combination rules and the small dialogs that rest on them alone.
#include "tests/support/kinds/test_kinds.h"
#include "tests/support/screen_fixture.h"
#include "designer/processes/combo_rules.h"
#include "designer/processes/screen_dialogs.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using testing_support::screen_row;
using testing_support::type;

// Every message box shown while f runs, its first text row.
template <typename F>
bool refused_with(F f, const std::string &message)
{
    // The message box waits for its key; the screen is read when it shows.
    type("<Enter>");
    // The key has to be queued before this call, because a box waits for it inside f.
    f();
    bool seen = false;
    // Looks for part of a row, so the box's frame and position don't matter.
    for (int r = 1; r <= 25; ++r) seen = seen || screen_row(r).find(message) != std::string::npos;
    return seen;
}

// Each test starts with a type N element on list 0 that has no flags, and with an empty header, so
// a refusal can only come from what the test itself sets.
class ComboRules : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        def_hdr = defhdr{};
        e = elemrec{};
        e.type = 'N';
        e.list_no = 0;
    }
    elemrec e{};
};

TEST_F(ComboRules, EachProcessIsRefusedBesideItsConflictSet)
{
    struct rule_case { std::uint32_t held; std::uint32_t added; bool allowed; };
    // Held flags, the flag to add, and whether it may join them. The last two rows differ only in
    // Pick, which is what turns the popup down.
    const rule_case cases[] = {
        {PF_RANGE, PF_PROTECTED, false},      {PF_COPY, PF_PROTECTED, true},
        {PF_SPACE, PF_PROTECTED, false},      {PF_PROTECTED, PF_FUNCTION, false},
        {PF_SET, PF_COPY, false},             {PF_INCREMENT, PF_SET, false},
        {PF_COPY, PF_INCREMENT, false},       {PF_XREF_UPDATE, PF_XREF_INPUT, false},
        {PF_XREF_APPEND, PF_XREF_OUTPUT, false}, {PF_POPUP, PF_WRAP, false},
        {PF_JOIN, PF_GOTO, true},             {PF_BREAK, PF_SUB_TOTALS, true},
        {PF_XREF_INPUT | PF_PICK, PF_POPUP, false}, {PF_XREF_INPUT, PF_POPUP, true},
    };
    for (const auto &c : cases) {
        e.pflags = c.held;
        // A refusal opens a box that waits for a key, so one is queued for the refused pairs only.
        if (!c.allowed) type("<Enter>");
        EXPECT_EQ(designer::combo_ok(e, c.added), c.allowed ? 1 : 0) << c.held << " + " << c.added;
    }
}

TEST_F(ComboRules, MemosSegmentedKeysPopupsAndOutputLinksHaveTheirOwnRefusals)
{
    elemrec memo = e;
    memo.type = 'E';
    EXPECT_TRUE(refused_with([&] { designer::combo_ok(memo, PF_XREF_UPDATE); }, "No Processes Allowed on A Memo Field"));
    elemrec seg = e;
    seg.segmented = 1;
    EXPECT_TRUE(refused_with([&] { designer::combo_ok(seg, PF_FUNCTION); }, "No Processes Allowed on a Segmented Key"));
    // The segmented key's refusal is not total: an update link is let through where a function is
    // not.
    EXPECT_EQ(designer::combo_ok(seg, PF_XREF_UPDATE), 1);
    // The element has no input link, which a popup builds on; with one held, the rule table above
    // allows it.
    EXPECT_TRUE(refused_with([&] { designer::combo_ok(e, PF_POPUP); }, "You need to define a X-Ref Read Link First"));
    elemrec out = e;
    out.list_no = 3;
    // The element's list number selects the entry in link_kind, so list 3 is marked as output.
    // Reading from it is refused, while the update link below is still allowed.
    def_hdr.link_kind[3] = 'O';
    EXPECT_TRUE(refused_with([&] { designer::combo_ok(out, PF_XREF_INPUT); },
                             "X-Ref's from Output/Append files are disallowed"));
    EXPECT_EQ(designer::combo_ok(out, PF_XREF_UPDATE), 1);
}

TEST_F(ComboRules, ChangeOrDeleteAnswersAtOnceForAProcessNotSet)
{
    // No key is queued: with no process set there is nothing to delete, so the answer is change
    // without a question.
    EXPECT_EQ(designer::change_or_delete(false, " Sub Totals? "), designer::answer_change);
    struct answer_case { const char *keys; int answer; };
    for (const auto &c : {answer_case{"<Enter>", designer::answer_change}, answer_case{"d", designer::answer_delete},
                          answer_case{"<Esc>", designer::answer_leave}}) {
        type(c.keys);
        EXPECT_EQ(designer::change_or_delete(true, " Sub Totals? "), c.answer) << c.keys;
    }
}

TEST_F(ComboRules, ProtectedWarnsOnALinkAndWrapToggles)
{
    e.pflags = PF_XREF_UPDATE;
    EXPECT_TRUE(refused_with([&] { designer::set_protect(e); }, "This field is also a cross reference link."));
    EXPECT_NE(e.pflags & PF_PROTECTED, 0u);   // kept after the warning
    // The second call finds the bit set and takes it off. It gives no warning, so no key is queued
    // for it.
    designer::set_protect(e);
    EXPECT_EQ(e.pflags & PF_PROTECTED, 0u);
    designer::set_wrap(e);
    EXPECT_NE(e.pflags & PF_WRAP, 0u);
    designer::set_wrap(e);
    EXPECT_EQ(e.pflags & PF_WRAP, 0u);
}

TEST_F(ComboRules, TheCopySourceComesFromThePickedNode)
{
    designer::tblnode t{};
    // Table name and link name differ, so the check below shows that the copy keeps the link name,
    // with its <2> intact.
    std::strcpy(t.name, "orders");
    std::strcpy(t.link_name, "CUSTNO<2>");
    designer::elemnode n{};
    std::strcpy(n.name, "AMOUNT");
    n.subtype = 'M';
    n.index = 3;
    n.occurrence = 2;
    n.list_no = 1;
    designer::take_copy_source(&t, &n, &e, 'N');
    EXPECT_EQ(text(e.copy_table), "CUSTNO<2>");
    EXPECT_EQ(text(e.copy_elem), "AMOUNT");
    // The node's subtype is stored in the element's key_code field, which menu items use for their
    // key.
    EXPECT_EQ(e.key_code, 'M');
    // The index comes from the node's own field; the 2 inside the link name plays no part in it.
    EXPECT_EQ(e.copy_index, 3);
    EXPECT_EQ(e.copy_occurrence, 2);
    EXPECT_EQ(e.copy_list, 1);
}

}
