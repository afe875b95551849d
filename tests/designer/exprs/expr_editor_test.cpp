// The expression editor driven by keys: the token menu, the constant windows,
// the refusals and the expression as it stands in its window.
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/exprs/expr_editor.h"
#include "model/records/lst_no.h"
#include "tests/support/screen_fixture.h"

#include <string>

namespace {

using namespace designer;
using testing_support::screen_text;
using testing_support::type;

// Runs expr_editor on typed keys against a dictionary with one alpha and one numeric field, then
// checks both the token list of the node and the text on the screen. When the script runs out, the
// editor's next key read throws script_used_up; the tests use this to stop at a menu or message
// and look at it. Tokens entered before the throw stay in the node, so a later run in the same
// test continues from them.
class ExprEditor : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        add_table_node(dict, "comp", "", "", lst_no::computes);
        add_table_node(dict, "cust", "", "", lst_no::main_table);
        add_elem_node(dict, "NAME", 0, 'A', 'A', 7, lst_no::main_table, 0);
        add_elem_node(dict, "QTY", 2, '9', 'N', 8, lst_no::main_table, 0);
        node = add_elem_node(dict, "BIG", 0, 'c', 'c', 1, lst_no::main_table, 0);
        // The window's top left corner is screen row 2, column 10, so a window position (r, c) is
        // screen position (r + 1, c + 9).
        ncreate_w(2, 10, 12, 42, &win);
        frame_w(boxset, 5);
        init_expr(s, dict, node, 1);
    }
    void TearDown() override
    {
        free_dict();
        ScreenTest::TearDown();
    }
    static std::string screen()
    {
        std::string all;
        for (int r = 1; r <= 25; ++r) all += testing_support::screen_row(r) + "\n";
        return all;
    }
    std::string tokens() const
    {
        std::string all;
        for (const tokennode *t = node->tokens; t; t = t->next) all += std::string(all.empty() ? "" : " ") + t->text;
        return all;
    }
    int win = 0;
    expr_state s;
    elemnode *node = nullptr;
};

TEST_F(ExprEditor, AnEmptyConditionOffersOperandsOpenAndExit)
{
    // No keys are scripted, so the editor draws its menu and throws at the first read.
    EXPECT_THROW(expr_editor(s, dict, 40), testing_support::script_used_up);
    const std::string shown = screen();
    for (const char *t : {"Alpha  -field", "aLpha  -const", "Number -field", "nUmber -const", "(", "eXit"})
        EXPECT_NE(shown.find(t), std::string::npos) << t;
    EXPECT_EQ(shown.find("Date   -field"), std::string::npos);   // no date fields
    type("X");
    expr_editor(s, dict, 40);
    EXPECT_EQ(node->tokens, nullptr);
}

TEST_F(ExprEditor, AComparisonBuiltByKeysStandsInTheWindow)
{
    // A picks the alpha field entry, the first Enter takes the field and the second the "=", L
    // picks the alpha constant, abc is its text, and X leaves.
    type("A<Enter><Enter>Labc<Enter>X");
    expr_editor(s, dict, 40);
    EXPECT_EQ(tokens(), "cust.NAME = \"abc\"");
    const tokennode *f = node->tokens;
    EXPECT_EQ(f->ident, 7);
    EXPECT_EQ(f->kind, tok_kind::alpha_field);
    // The window's row 3, column 3 is screen row 4, column 12.
    EXPECT_EQ(screen_text(4, 12, 17), "cust.NAME = \"abc\"");
}

TEST_F(ExprEditor, AFieldCarriesItsOccurrenceOnScreen)
{
    type("N<Enter><Enter>U5<Enter>X");
    expr_editor(s, dict, 40);
    // The occurrence 2 is shown as [02] on screen only; the token's text stays without it.
    EXPECT_EQ(tokens(), "cust.QTY = 5");
    EXPECT_EQ(screen_text(4, 12, 18), "cust.QTY[02] = 5  ");
}

TEST_F(ExprEditor, RefusalsLeaveTheExpressionAsItWas)
{
    // Esc while the condition is incomplete; Backup of the only token.
    type("A<Enter><Esc>");
    EXPECT_THROW(expr_editor(s, dict, 40), testing_support::script_used_up);
    EXPECT_NE(screen().find("Your Expression is Incomplete. Exit Not Permitted"), std::string::npos);
    EXPECT_EQ(tokens(), "cust.NAME");
    // Empties the expression, since the field from the first run would otherwise still stand when
    // the next script starts.
    while (backup_token(s)) {}
    type("A<Enter><Esc><Enter>B");
    EXPECT_THROW(expr_editor(s, dict, 40), testing_support::script_used_up);
    EXPECT_EQ(node->tokens, nullptr);
    // The nine blanks cover the place of "cust.NAME", so Backup must also wipe the token from the
    // window.
    EXPECT_EQ(screen_text(4, 12, 9), "         ");
    type("BX");   // Backup is not offered on an empty expression

    expr_editor(s, dict, 40);
    EXPECT_EQ(node->tokens, nullptr);
}

TEST_F(ExprEditor, AQuoteInAnAlphaConstantIsAskedAgain)
{
    type("A<Enter><Enter>La\"b<Enter>");
    EXPECT_THROW(expr_editor(s, dict, 40), testing_support::script_used_up);
    EXPECT_NE(screen().find("Double Quotes are Not Permitted in String Constants"), std::string::npos);
    // The refused constant added no token, but the field and the "=" are still there and have to
    // go before the same keys are typed again.
    while (backup_token(s)) {}
    type("A<Enter><Enter>La\"b<Enter><Enter><Esc>B");   // the constant given up: no token; "=" backed up
    EXPECT_THROW(expr_editor(s, dict, 40), testing_support::script_used_up);
    EXPECT_EQ(tokens(), "cust.NAME");
}

}
