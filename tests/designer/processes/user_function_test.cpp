// The user function's editor: started without a shell on the source file, in
// the source directory, and the current directory the same afterwards.
#include "tests/runtime/chain/standin.h"
#include "tests/support/screen_fixture.h"
#include "designer/processes/element_dialogs.h"
#include "runtime/platform/programs.h"
#include "wexlo.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using testing_support::type;

class UserFunction : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Taken before the fixture moves into its temporary directory, so that TearDown can return
        // there.
        was_ = *platform::current_directory();
        standin::fs::create_directories(dir_.path / "src");
        standin::write_program(dir_.path, "myedit");
        path_ = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        // The fixture's directory goes in front, so "myedit" is found there first while the rest
        // of the path still works. An unset PATH is kept as an empty string, since a std::string
        // cannot be built from a null pointer.
        setenv("PATH", (dir_.path.string() + ":" + path_).c_str(), 1);
        platform::change_directory(dir_.path.string());
        std::strcpy(editorname, "myedit");
    }
    void TearDown() override
    {
        editorname[0] = '\0';
        setenv("PATH", path_.c_str(), 1);
        // Leaves the temporary directory before dir_ is destroyed with the fixture, and puts back
        // the current directory that the whole process shares.
        platform::change_directory(was_);
        ScreenTest::TearDown();
    }
    standin::temp_dir dir_;
    std::string was_, path_;
};

TEST_F(UserFunction, TheEditorGetsTheSourceFileAsOneArgumentInTheSourceDirectory)
{
    // A name no shell may read: nothing of it runs.
    designer::run_editor("a;touch x", ".c");
    // The name and extension arrive joined as a single argument. The space does not split it and
    // the semicolon does not end it, as both would in a shell command.
    EXPECT_EQ(standin::received(dir_.path, "myedit"), std::vector<std::string>{"a;touch x.c"});
    // The canonical form resolves symbolic links, which a temporary path may contain and which the
    // reported directory may not show.
    EXPECT_EQ(standin::ran_in(dir_.path, "myedit"), standin::fs::canonical(dir_.path / "src").string());
    // A shell would have run "touch x" in the source directory and left this file behind.
    EXPECT_FALSE(standin::fs::exists(dir_.path / "src" / "x"));
    EXPECT_EQ(*platform::current_directory(), standin::fs::canonical(dir_.path).string());
}

TEST_F(UserFunction, RefusalsLeaveTheCurrentDirectoryAsItWas)
{
    // One way the editor is refused; the message labels the case when an expectation fails.
    struct refusal { const char *editor; const char *name; const char *message; };
    const refusal cases[] = {
        {"", "fmt", "Cannot Edit - Editor Not Selected"},
        {"myedit", "", "Cannot Edit - No file specified"},
        {"noeditor", "fmt", "Cannot Edit - Cannot Find Editor"},
    };
    for (const auto &c : cases) {
        std::strcpy(editorname, c.editor);
        // Answers the message, which otherwise would wait for a key that the script does not have.
        type("<Enter>");
        designer::run_editor(c.name, ".c");
        EXPECT_EQ(*platform::current_directory(), standin::fs::canonical(dir_.path).string()) << c.message;
    }
}

TEST(FunctionNames, OnlyCIdentifiersStandInGeneratedCode)
{
    struct name_case { const char *name; bool ok; };
    // The first character must be a letter or an underscore, and digits may only follow: "Calc2"
    // passes and "2fast" does not. An empty name is refused too.
    const name_case cases[] = {{"fmt_bal", true}, {"_x1", true}, {"Calc2", true}, {"", false},
                               {"2fast", false}, {"my-fn", false}, {"a b", false}, {"a;b", false}};
    for (const auto &c : cases) EXPECT_EQ(designer::c_identifier(c.name), c.ok) << c.name;
}

}
