// Whole generated programs of small trees, compared with the expected text in
// golden/ (MENUGEN_UPDATE_GOLDEN=1 writes them afresh after a reviewed change).
#include "tests/menu_generator/inprocess.h"

#include <cstdlib>
#include <fstream>

using namespace inprocess;
using namespace menu_fixture;

namespace {

// Builds a menu tree for each case, runs the generator over it in memory and compares the whole C
// text with a stored file. The parameterised test fills a tree_dir, writes its options, calls
// generate from InProcess and hands the text to expect_golden, which reports the first differing
// line. A case's name picks the golden file and, up to its first underscore, the main menu to
// generate, so main_access still generates main.
std::string golden_path(const std::string &name)
{
    return std::string(WEXLO_SOURCE_DIR) + "/tests/menu_generator/golden/" + name + ".c";
}

void expect_golden(const std::string &name, const std::string &text)
{
    // The file just written is read back and compared below, so an update run goes through the
    // same check.
    if (std::getenv("MENUGEN_UPDATE_GOLDEN")) std::ofstream(golden_path(name), std::ios::binary) << text;
    std::ifstream in(golden_path(name), std::ios::binary);
    ASSERT_TRUE(in) << "no golden file for " << name;
    const std::string expected(std::istreambuf_iterator<char>(in), {});
    if (text == expected) return;
    std::size_t at = 0;
    while (at < text.size() && at < expected.size() && text[at] == expected[at]) ++at;
    std::size_t line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
    ADD_FAILURE() << name << " differs from line " << line << ":\n"
                  << text.substr(text.rfind('\n', at) + 1, 200) << "\nexpected:\n"
                  << expected.substr(expected.rfind('\n', at) + 1, 200);
}

struct golden_case {
    const char *name;
    void (*build)(const tree_dir &);
    options opts;
};

}

class Golden : public InProcess, public ::testing::WithParamInterface<golden_case> {};

TEST_P(Golden, SourceIsAsExpected)
{
    tree_dir t;
    GetParam().build(t);
    t.set_options(GetParam().opts);
    const std::string text = generate(t, t.menus().empty() ? "" : std::string(GetParam().name).substr(0, std::string(GetParam().name).find('_')));
    // A stopped generator returns an empty text, so its message is checked before any comparison.
    ASSERT_EQ(failure, "");
    expect_golden(GetParam().name, text);
}

namespace {
options with(int dialect, bool help, bool lefty = false, std::vector<std::pair<int, int>> keys = {})
{
    options o;
    o.dialect = dialect, o.help = help, o.lefty = lefty, o.keys = std::move(keys);
    o.editor = "vi";
    return o;
}
}

INSTANTIATE_TEST_SUITE_P(
    Trees, Golden,
    ::testing::Values(golden_case{"main_a", [](const tree_dir &t) { trees::single(t, 0); }, with(0, true)},
                      golden_case{"main_s", [](const tree_dir &t) { trees::single(t, 2); }, with(1, false)},
                      golden_case{"main_d", [](const tree_dir &t) { trees::single(t, 3); }, with(2, true)},
                      golden_case{"main_n", [](const tree_dir &t) { trees::single(t, 4); }, with(3, true)},
                      golden_case{"main_access", [](const tree_dir &t) { trees::single(t, 0, "LEDGER"); },
                                  with(1, true, true, {{5, 256 + 40}, {200, 256 + 3}})},
                      golden_case{"bar", trees::pulldown, with(0, true)},
                      golden_case{"multi", trees::screens, with(0, true)}),
    [](const ::testing::TestParamInfo<golden_case> &i) { return std::string(i.param.name); });
