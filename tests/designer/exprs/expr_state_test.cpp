// Building an expression token by token: which kinds each point offers under
// the condition and compute tables, where tokens stand, and Backup.
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/exprs/expr_state.h"
#include "model/records/lst_no.h"
#include "tests/support/screen_fixture.h"

#include "tests/support/kinds/test_kinds.h"

#include <string>
#include <vector>

// The designer's own kind, which a designer program supplies.
namespace {
// Tests the expression rules below the editor: add_token and backup_token change the state and the
// node's token list together, and allowed_tokens gives the kinds that may follow the last one. In
// the number lists 1 and 2 are alpha field and constant, 3 and 4 numeric, 5 and 6 date, 7 and 8
// the parentheses, 9 to 14 comparisons, 16 is And, 18 to 21 are arithmetic, 22 is Backup and 23
// Exit. Table 1 is the condition syntax and table 2 the compute syntax.
const designer_kind test_kind = [] {
    designer_kind k = testing_support::report_test_kind();
    k.front_macro = "$G$"; k.menu_letters = ""; k.table_extra_lines = false;
    return k;
}();
// The variable exists so that the override runs during static initialization, before any test. It
// must stay below test_kind, because objects in one source file are initialized in the order they
// are defined.
const bool kind_installed = testing_support::test_kind_override(test_kind);
}

namespace {

using namespace designer;
using K = std::vector<int>;

class ExprState : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        add_table_node(dict, "comp", "", "", lst_no::computes);
        add_table_node(dict, "cust", "", "", lst_no::main_table);
        node = add_elem_node(dict, "BIG", 0, 'c', 'c', 1, lst_no::main_table, 0);
        // comp was added first, so the second node is cust. The field counts are set by hand
        // because no such fields are added here.
        tblnode *cust = dict->next;
        cust->n_alpha = 1;
        cust->n_numeric = 2;
        cust->n_date = 1;
    }
    void TearDown() override
    {
        free_dict();
        ScreenTest::TearDown();
    }
    // An expression of the given kinds, each token as its menu word.
    void build(const K &kinds, int table, int num_fields = -1, int date_fields = -1)
    {
        // Takes off what an earlier build left on the shared node, so that each row of a table
        // test starts empty.
        while (backup_token(s)) {}
        init_expr(s, dict, node, table);
        // -1 keeps the count from init_expr; 0 plays a dictionary without fields of that type.
        if (num_fields >= 0) s.num_fields = num_fields;
        if (date_fields >= 0) s.date_fields = date_fields;
        for (int k : kinds) {
            token_values v;
            v.kind = k;
            // The named string keeps the characters alive until add_token has run; v.text is only
            // a pointer to them.
            const std::string text = operator_text(k);
            v.text = text.c_str();
            ASSERT_TRUE(add_token(s, v));
        }
    }
    expr_state s;
    elemnode *node = nullptr;
};

TEST_F(ExprState, EachPointOffersOnlyWhatMayFollow)
{
    struct row {
        const char *what;
        int table;
        K built;
        K offered;
        int num = -1, date = -1;
    };
    const row rows[] = {
        {"empty condition", 1, {}, {1, 2, 3, 4, 5, 6, 7, 23}},
        {"empty condition, no date fields", 1, {}, {1, 2, 3, 4, 7, 23}, -1, 0},
        {"alpha field and =", 1, {1, 9}, {1, 2, 22}},
        {"alpha field alone", 1, {1}, {9, 10, 11, 12, 13, 14, 22}},
        {"open parenthesis still open", 1, {3, 9, 7, 4}, {8, 18, 19, 20, 21, 22}},
        {"closed: complete condition", 1, {3, 9, 7, 4, 8}, {16, 17, 18, 19, 20, 21, 22, 23}},
        {"complete comparison", 1, {3, 9, 4}, {16, 17, 18, 19, 20, 21, 22, 23}},
        {"And clears the type", 1, {1, 9, 2, 16}, {1, 2, 3, 4, 5, 6, 7, 22}},
        {"numeric compute", 2, {}, {3, 4, 7, 23}, -1, 0},
        {"date compute", 2, {}, {5, 6, 23}, 0, -1},
        {"compute after a number", 2, {3}, {18, 19, 20, 21, 22, 23}},
        {"compute in parentheses", 2, {7, 3}, {8, 18, 19, 20, 21, 22}},
        {"compute after a date", 2, {5}, {18, 19, 22, 23}},
        {"compute after an operator", 2, {3, 18}, {3, 4, 7, 22}},
    };
    // The offer depends on more than the last kind: after 3, 9, 7, 4 the parenthesis is open, so 8
    // is offered and And and Exit are not, while after 3, 9, 4 it is the other way round.
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        build(r.built, r.table, r.num, r.date);
        EXPECT_EQ(allowed_tokens(s, s.prev_kind), r.offered);
    }
}

TEST_F(ExprState, MatchIsNeverOffered)
{
    // The previous kind 0 stands for an empty expression; 22 and 23 are menu choices that never
    // become tokens, so the loop ends at 21.
    for (int prev = 0; prev < 22; ++prev) {
        EXPECT_EQ(cond_syntax()[prev][tok_kind::match], 0) << prev;
        EXPECT_EQ(comp_syntax()[prev][tok_kind::match], 0) << prev;
    }
}

TEST_F(ExprState, OperatorTokensCarryTheirWords)
{
    EXPECT_EQ(operator_text(tok_kind::ne), "Not =");
    EXPECT_EQ(operator_text(tok_kind::le), "<=");
    EXPECT_EQ(operator_text(tok_kind::add), "+");
    EXPECT_EQ(operator_text(tok_kind::and_), "And");
    EXPECT_EQ(operator_text(tok_kind::open), "(");
}

TEST_F(ExprState, TokensStandAlongARowAndWrap)
{
    init_expr(s, dict, node, 1);
    token_values f;
    f.kind = tok_kind::num_field;
    // The trailing blanks must be cut: 8 characters of name and 8 of suffixes give the width 16,
    // and the "=" then stands at 3 + 16 + 1 = 20.
    f.text = "cust.QTY   ";
    f.occurrence = 2;
    f.index = 1;
    ASSERT_TRUE(add_token(s, f));
    token_values eq;
    eq.kind = tok_kind::eq;
    eq.text = "=";
    ASSERT_TRUE(add_token(s, eq));
    token_values c;
    c.kind = tok_kind::num_const;
    c.text = "12345678901234567890";
    ASSERT_TRUE(add_token(s, c));
    const tokennode *t1 = node->tokens;
    const tokennode *t2 = t1->next;
    const tokennode *t3 = t2->next;
    EXPECT_STREQ(t1->text, "cust.QTY");
    EXPECT_EQ(token_width(*t1), 16);   // with "<01>[02]"
    EXPECT_EQ(t1->row, 3);
    EXPECT_EQ(t1->col, 3);
    EXPECT_EQ(t2->row, 3);
    EXPECT_EQ(t2->col, 20);
    // 20 + 1 + 20 is not under 38: the next row.
    EXPECT_EQ(t3->row, 4);
    EXPECT_EQ(t3->col, 3);
    EXPECT_EQ(s.comparisons, 1);
    // relation is true while the current term still lacks its comparison, so the "=" has cleared
    // it.
    EXPECT_FALSE(s.relation);
    EXPECT_EQ(s.cur_type, 'N');
}

TEST_F(ExprState, TheEighthRowIsRefusedAndTakesBackTheLastToken)
{
    init_expr(s, dict, node, 2);
    token_values v;
    v.kind = tok_kind::num_const;
    v.text = "123456789012345678901234567890";
    // Two constants of 30 characters do not fit side by side, so each takes a row of its own, rows
    // 3 to 9. add_token does not enforce the syntax here, as constants follow each other without
    // an operator.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(add_token(s, v));
    EXPECT_EQ(s.tokens, 7);
    testing_support::type("<Enter>");
    EXPECT_FALSE(add_token(s, v));
    // The count drops from 7 to 6: the new token is not kept and the one before it is removed as
    // well.
    EXPECT_EQ(s.tokens, 6);
    int n = 0;
    for (const tokennode *t = node->tokens; t; t = t->next) ++n;
    EXPECT_EQ(n, 6);
}

TEST_F(ExprState, BackupUndoesEachEffect)
{
    // Each token leaves one trace to undo: the field sets the type N, the "=" counts a comparison,
    // and the parenthesis raises the depth.
    build({3, 9, 7}, 1);
    EXPECT_EQ(s.depth, 1);
    ASSERT_TRUE(backup_token(s));
    EXPECT_EQ(s.depth, 0);
    EXPECT_EQ(s.prev_kind, tok_kind::eq);
    ASSERT_TRUE(backup_token(s));
    EXPECT_EQ(s.comparisons, 0);
    EXPECT_TRUE(s.relation);
    EXPECT_EQ(s.cur_type, 'N');
    ASSERT_TRUE(backup_token(s));
    EXPECT_EQ(s.cur_type, 0);
    EXPECT_EQ(s.prev_kind, 0);
    EXPECT_FALSE(backup_token(s));
    build({1, 9, 2, 16}, 1);
    ASSERT_TRUE(backup_token(s));   // And taken back: the term's type returns
    EXPECT_EQ(s.cur_type, 'A');
    EXPECT_TRUE(!s.relation);
}

}
