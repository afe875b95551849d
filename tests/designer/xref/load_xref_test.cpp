// Building an x-ref list from the linked table: memory for its elements is
// only estimated, and a link that does not fit is refused as it is, lists
// staying in memory.
#include "tests/designer/lists/lists_fixture.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/lists/load_dict.h"
#include "designer/xref/xref_link.h"
#include "model/records/lst_no.h"
#include "runtime/platform/memory_budget.h"

#include <filesystem>

namespace {

using namespace designer;
using testing_support::type;

class LoadXref : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        install_swap_fns();
        swap_off();
        write_table({{.id = 1, .prompt = "Number"}, {.id = 2, .prompt = "Name"}, {.id = 3, .prompt = "Town"}},
                    {{.id = 1, .name = "CUSTNO", .type = 'N'}, {.id = 2, .name = "NAME"}, {.id = 3, .name = "TOWN"}});
        open_table();
        load_dict();
        // The main table's first element links back to its own table.
        linking = *static_cast<elemrec *>(lst_tab[lst_no::main_table].head->data);
        set_text(linking.xref_table, "cust");
        open_tbl("cust", &linked);
        ASSERT_GE(linked, 0);
    }
    void TearDown() override
    {
        swap_off();
        platform::set_memory_left(-1);
        free_dict();
        ListsTest::TearDown();
    }
    // Memory for the lists now held and `spare` more element records, with
    // the ten kilobytes the estimate keeps free.
    static void memory_for(int spare)
    {
        int held = 0;
        for (const lst_slot &s : lst_tab)
            for (const lst_node *n = s.head; n != nullptr; n = n->next) ++held;
        platform::set_memory_left(10240 + 480L * (held + spare));
    }

    elemrec linking{};
    int linked = -1;
};

TEST_F(LoadXref, ALinkThatFitsBuildsItsList)
{
    memory_for(3);
    load_xref(linked, 1, linking);
    EXPECT_EQ(names(1), (std::vector<std::string>{"CUSTNO", "NAME", "TOWN"}));
    EXPECT_EQ(linking.xref_list, 1);
    EXPECT_EQ(cur_lst, 1);
}

TEST_F(LoadXref, ALinkTooLargeIsRefusedWithoutSwappingTheLists)
{
    memory_for(2);
    type("<Enter>");
    load_xref(linked, 1, linking);
    EXPECT_TRUE(screen_shows("Not Enough Memory to add X-ref !"));
    EXPECT_FALSE(screen_shows("Commencing Disk Swapping"));
    EXPECT_EQ(swapping, 0);
    EXPECT_FALSE(std::filesystem::exists("list0"));
    EXPECT_EQ(names(0).size(), 3u);   // the main table is still in memory
    EXPECT_TRUE(names(1).empty());
    EXPECT_EQ(linking.xref_list, 0);
}

}
