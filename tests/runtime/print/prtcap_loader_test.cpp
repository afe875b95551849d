// Loading "prtcap" from PATH: the entry in the capability table, the printer
// names, and the fatal ends of a missing entry or a broken file.
#include "tests/runtime/print/print_fixture.h"

#include <filesystem>
#include <string>

namespace {

// The stored length is used, so a NUL inside a value is kept. A null val marks an absent
// capability, shown as "<absent>".
std::string slot_bytes(int slot)
{
    return prtcaps[slot].val ? std::string(reinterpret_cast<char *>(prtcaps[slot].val), prtcaps[slot].len) : "<absent>";
}

}

using PrtcapLoad = PrintTest;

TEST_F(PrtcapLoad, AnEmptyNameGivesTheFourDefaults)
{
    write_entry("BOLD_ON b\n");
    // The first load puts BOLD_ON into the table. The second one has to take it out again, or five
    // capabilities would be counted instead of four.
    load_prtcap("TEST");
    load_prtcap("");
    int present = 0;
    for (const cap_slot &s : prtcaps) present += s.val != nullptr;
    EXPECT_EQ(present, 4);
    EXPECT_EQ(prtcaps[NUM_LINES].val[0], 66);
    EXPECT_EQ(prtcaps[NUM_COLS].val[0], 80);
    EXPECT_EQ(slot_bytes(print::cap::CR), "\r");
    EXPECT_EQ(slot_bytes(print::cap::LF), "\n");
}

TEST_F(PrtcapLoad, TheNamedEntryIsLoadedOverTheDefaults)
{
    // BS stands in the other entry, to show that its lines do not leak into TEST. BOLD_OFF ends in
    // a NUL byte, which has to count towards its length.
    write_prtcap("BEGIN(OTHER)\nBS \\b\nEND\nBEGIN(TEST)\nNUM_COLS 132\nBOLD_ON \\E[1m\nBOLD_OFF \\E[\\0\nEND\n");
    load_prtcap("TEST");
    EXPECT_EQ(prtcaps[NUM_COLS].val[0], 132);
    // A number is kept as a single byte, read here as unsigned, so 132 fits.
    EXPECT_EQ(prtcaps[NUM_COLS].len, 1);
    EXPECT_EQ(prtcaps[NUM_LINES].val[0], 66);
    EXPECT_EQ(slot_bytes(print::cap::BOLD_ON), "\x1b[1m");
    EXPECT_EQ(slot_bytes(print::cap::BOLD_OFF), std::string("\x1b[\0", 3));
    EXPECT_EQ(slot_bytes(print::cap::BS), "<absent>");   // only the entry's own lines
}

TEST_F(PrtcapLoad, EachLoadStartsAgainFromTheDefaults)
{
    // LF without a value in entry A removes the default, and loading B has to bring it back. B
    // also must not inherit A's BOLD_ON.
    write_prtcap("BEGIN(A)\nBOLD_ON a\nLF\nEND\nBEGIN(B)\nUNDER_ON b\nEND\n");
    load_prtcap("A");
    EXPECT_EQ(slot_bytes(print::cap::LF), "<absent>");
    load_prtcap("B");
    EXPECT_EQ(slot_bytes(print::cap::BOLD_ON), "<absent>");
    EXPECT_EQ(slot_bytes(print::cap::UNDER_ON), "b");
    EXPECT_EQ(slot_bytes(print::cap::LF), "\n");
}

TEST_F(PrtcapLoad, IsFoundInALaterDirectoryOfPath)
{
    // The first directory on PATH exists but holds no prtcap, so the search has to go on to the
    // second.
    std::filesystem::create_directory(dir.path / "empty");
    std::filesystem::create_directory(dir.path / "bin");
    dir.write("bin/prtcap", "BEGIN(TEST)\nBS \\b\nEND\n");
    ::setenv("PATH", (dir / "empty" + ":" + dir / "bin").c_str(), 1);
    load_prtcap("TEST");
    EXPECT_EQ(slot_bytes(print::cap::BS), "\b");
}

TEST_F(PrtcapLoad, WarningsGoToTheErrorStream)
{
    // BEGIN(NEXT) closes the entry before its END is reached. The load still succeeds, with the
    // warnings in the order of the lines that cause them.
    write_entry("BOGUS 1\nBOLD_ON b\nBEGIN(NEXT)\n");
    testing::internal::CaptureStderr();
    load_prtcap("TEST");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING: Skipping unrecognized token (BOGUS).\n"
              "WARNING: BEGIN without END.  Assuming entry is complete.\n");
    EXPECT_EQ(slot_bytes(print::cap::BOLD_ON), "b");
}

using PrtcapLoadDeath = PrintTest;

TEST_F(PrtcapLoadDeath, AMissingEntryEndsTheProgram)
{
    write_prtcap("BEGIN(EPSON)\nEND\n");
    // EXPECT_EXIT runs the load in a child process, so the exit does not end the test program. EPS
    // is only the start of EPSON and must not match it.
    EXPECT_EXIT(load_prtcap("EPS"), testing::ExitedWithCode(1), "^Unable to get member EPS from prtcap\n\n$");
}

TEST_F(PrtcapLoadDeath, NoFileForANamedEntryEndsTheProgram)
{
    // No prtcap is written in this test; the message and exit code are the same as for an entry
    // missing from a file.
    EXPECT_EXIT(load_prtcap("EPSON"), testing::ExitedWithCode(1), "^Unable to get member EPSON from prtcap\n\n$");
}

TEST_F(PrtcapLoadDeath, AnEntryWithoutEndEndsTheProgram)
{
    // The warning for NOPE is printed although the load then fails, and it comes before the fatal
    // message.
    write_prtcap("BEGIN(TEST)\nBOLD_ON b\nNOPE\n");
    EXPECT_EXIT(load_prtcap("TEST"), testing::ExitedWithCode(1),
                "^WARNING: Skipping unrecognized token \\(NOPE\\).\nUnexpected EOF\n\n$");
}

using PrinterNames = PrintTest;

TEST_F(PrinterNames, ListsTheEntriesOnce)
{
    write_prtcap("BEGIN(EPSON FX)\nEND\nBEGIN(PostScript)\nPOSTSCRIPT\nEND\n");
    ASSERT_EQ(list_printers(), 0);
    ASSERT_EQ(printer_names.count, 2);
    // A blank inside the parentheses belongs to the name.
    EXPECT_STREQ(printer_names.name[0], "EPSON FX");
    EXPECT_STREQ(printer_names.name[1], "PostScript");

    // The list is kept for the run, whatever happens to the file.
    write_prtcap("BEGIN(NEW)\nEND\n");
    // The new file has one entry, so a count that is still 2 shows that it was not read.
    EXPECT_EQ(list_printers(), 0);
    EXPECT_EQ(printer_names.count, 2);
    std::filesystem::remove(dir.path / "prtcap");
    // Even without a file the call succeeds once a list is held; with no list it would return -1.
    EXPECT_EQ(list_printers(), 0);
    EXPECT_STREQ(printer_names.name[0], "EPSON FX");
}

TEST_F(PrinterNames, NoFileGivesMinusOne)
{
    // A file that cannot be found is told apart from one without entries, which returns 0.
    EXPECT_EQ(list_printers(), -1);
    EXPECT_EQ(printer_names.count, 0);
}

TEST_F(PrinterNames, AFileWithoutEntriesIsReadAgainNextTime)
{
    write_prtcap("# nothing yet\n");
    // Only a list with names in it is kept. An empty one leaves the next call to read the file
    // again, so an entry added later is found.
    EXPECT_EQ(list_printers(), 0);
    EXPECT_EQ(printer_names.count, 0);
    write_prtcap("BEGIN(LATER)\nEND\n");
    EXPECT_EQ(list_printers(), 0);
    ASSERT_EQ(printer_names.count, 1);
    EXPECT_STREQ(printer_names.name[0], "LATER");
}

TEST_F(PrinterNames, StopsAfterSixtyFiveNames)
{
    std::string text;
    // One entry more than the list can hold: P66 is dropped without an error, and P65 sits at the
    // last index, 64.
    for (int i = 1; i <= 66; ++i) text += "BEGIN(P" + std::to_string(i) + ")\nEND\n";
    write_prtcap(text);
    ASSERT_EQ(list_printers(), 0);
    ASSERT_EQ(printer_names.count, MAX_PRINTERS);
    EXPECT_STREQ(printer_names.name[64], "P65");
}
