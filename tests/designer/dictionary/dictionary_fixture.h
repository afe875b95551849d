// A headless screen in a fresh current directory with the sequential database
// driver registered, as the designers start.
#pragma once
#include "tests/designer/dictionary/dict_files.h"
#include "designer/dictionary/table_file.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_dir.h"
#include "wexlo.h"

#include <memory>

class DictionaryTest : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        cwd_ = std::make_unique<dict_files::in_dir>(dir_.path);
        reg_seqdrv(1);
        db_quiet = 1;
        // A negative number means that no element dictionary is open.
        designer::elt_db = -1;
    }
    void TearDown() override
    {
        // Closes the databases that a test left open, for instance after a failed assertion.
        // elt_db is reset afterwards, as its number may now be stale.
        for (int d = 0; d < DB_FILES; ++d)
            if (db_files[d].in_use) db_close(d);
        designer::elt_db = -1;
        closeall();
        // Comes after the files are closed and before dir_ is destroyed with the fixture: Windows
        // does not remove a directory that is current or holds open files.
        cwd_.reset();
        ScreenTest::TearDown();
    }
    std::filesystem::path records(const std::string &name) const { return dir_.path / "records" / name; }
    bool screen_shows(const std::string &text) const
    {
        for (int r = 1; r <= 24; ++r)
            if (testing_support::screen_row(r).find(text) != std::string::npos) return true;
        return false;
    }

    temp_dir dir_;
    std::unique_ptr<dict_files::in_dir> cwd_;
};
