// The real menu-generator with a write failing at each point of its run: a
// write the file table cannot finish ends the program, a short source write
// is a failure; either way neither its work file nor its temporary source is
// left behind.
#include "tests/menu_generator/trees.h"

using namespace menu_fixture;

TEST(GeneratorWrites, AFailedWriteAtAnyPointLeavesNoTemporaryFile)
{
    tree_dir t;
    trees::single(t, 0);
    bool fatal_seen = false;
    int n = 1;
    for (; n < 200; ++n) {
        auto r = t.run({tree_dir::generator(), "main"}, "<Enter>", {"WEXLO_FAIL_WRITE=" + std::to_string(n)});
        if (r.status == 1) {
            fatal_seen = true;
            EXPECT_NE(r.err.find("Wrote"), std::string::npos) << n << r.err;
        }
        for (const auto &e : fs::directory_iterator(t.menus())) {
            const std::string f = e.path().filename().string();
            EXPECT_TRUE(f.ends_with(".mnu") || f.ends_with(".mxt")) << n << " left " << f;
        }
        for (const auto &e : fs::directory_iterator(t.src()))
            EXPECT_EQ(e.path().filename(), "main.c") << n;
        if (t.chained("tavik")) break;   // past the last write: generated
        EXPECT_FALSE(fs::exists(t.src() / "main.c")) << n;
    }
    EXPECT_LT(n, 200);
    EXPECT_TRUE(fatal_seen);
}
