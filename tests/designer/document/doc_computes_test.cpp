// The computations and conditions of the document are those the computes
// file keeps: a compute without its list-19 item and a condition the keep
// rule drops are left out, as the computes file writer leaves them out.
#include "designer/computes/co_file.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/document/doc_sections.h"
#include "designer/document/doc_state.h"
#include "designer/exprs/expr_state.h"
#include "designer/startup/init_lists.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "tests/support/kinds/test_kinds.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_dir.h"
#include "wexlo.h"

#include <cstring>
#include <string>

namespace {

using namespace designer;

// "total" with a sub total hidden in the page header and a grand total shown there.
void *total_item()
{
    static bool given = false;
    given = !given;
    if (!given) return nullptr;
    elemrec *e = new_item(lst_no::computes);
    set_text(e->table, "comp");
    set_text(e->name, "total");
    set_text(e->prompt, "Total Due");
    set_text(e->mask, "99,999.99");
    e->type = 'N';
    e->pflags = PF_USED | PF_SUB_TOTALS | PF_GRAND_TOTAL;
    e->sub_total = new_extra_line("Sub Total");
    show_line(e->sub_total, false);
    e->sub_total.place.area = hidden_page_header;
    e->grand_total = new_extra_line("Grand Total");
    e->grand_total.place.area = area_page_header;
    return e;
}

void token(elemnode *node, int table, int kind, const char *text, int occurrence)
{
    expr_state s;
    init_expr(s, dict, node, table);
    token_values v;
    v.kind = kind;
    v.text = text;
    v.occurrence = occurrence;
    add_token(s, v);
}

class DocComputes : public testing_support::ScreenTest {
protected:
    temp_dir dir;
    void SetUp() override
    {
        ScreenTest::SetUp();
        init_lists();
        def_hdr = defhdr{};
        set_text(def_hdr.text_file, "sales");
        add_table_node(dict, "comp", "", "", lst_no::computes);
        add_table_node(dict, "cust", "", "", lst_no::main_table);
        sel_lst(lst_no::computes);
        build_lst(total_item);
        token(add_elem_node(dict, "total", 0, 'N', 'N', 2, lst_no::computes, 0), 2, 3, "cust.BALANCE", 0);
        token(add_elem_node(dict, "gone", 0, 'N', 'N', 3, lst_no::computes, 0), 2, 3, "cust.GONE", 0);
        token(add_elem_node(dict, "custNAME", 0, 'c', 'c', 4, lst_no::main_table, 1), 1, 1, "cust.NAME", 2);
        token(add_elem_node(dict, "custOLD", 0, 'c', 'c', 5, lst_no::main_table, 1), 1, 1, "cust.OLD", 0);
        set_co_keep([](const elemnode &n) { return std::strcmp(n.name, "custOLD") != 0; });
        load_prtcap("");
        std::string name = dir / "out.prn";
        ASSERT_EQ(open_outdev(name.data(), ""), 1);
        alloc_page(66, 80);
        clear_page();
        doc.page_lines = 66;
        doc.page_no = 1;
    }
    void TearDown() override
    {
        free_page(0);
        set_co_keep(nullptr);
        free_dict();
        ScreenTest::TearDown();
    }
    // The printed lines without their line ends.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        std::string b = dir.read("out.prn");
        for (std::size_t at = 0, end; (end = b.find("\r\n", at)) != std::string::npos; at = end + 2)
            out.push_back(b.substr(at, end - at));
        return out;
    }
    static int count(const std::vector<std::string> &ls, const std::string &text)
    {
        int n = 0;
        for (const auto &l : ls) n += l.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(DocComputes, OnlyWhatTheComputesFileKeepsIsPrinted)
{
    doc_computes();
    doc_conditions();
    free_page(0);
    const std::vector<std::string> ls = lines();
    ASSERT_EQ(ls.size(), 2u * 66);
    EXPECT_EQ(count(ls, "Compute Name : total"), 1);
    EXPECT_EQ(count(ls, "           cust.BALANCE"), 1);   // trailing blanks are not printed
    EXPECT_EQ(count(ls, "gone"), 0);
    EXPECT_EQ(count(ls, "GONE"), 0);
    EXPECT_EQ(count(ls, "Conditional Selection Defined"), 1);
    EXPECT_EQ(count(ls, "           cust.NAME<2>"), 1);   // an alpha field with its occurrence, at column 11
    EXPECT_EQ(count(ls, "cust.OLD"), 0);
    // The sub total hidden in the page header is not displayed; the grand
    // total of area 0 shows in the page header.
    EXPECT_EQ(count(ls, "             Display Area : This Sub Total is not displayed"), 1);
    EXPECT_EQ(count(ls, "               Display Area : Page Header"), 1);
    EXPECT_EQ(count(ls, "Page :  2"), 1);
}

}
