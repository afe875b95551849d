// Opening the output: disk files, the ports' devices, the serial set-up, and
// the device list built from the BIOS port table.
#include "tests/runtime/print/print_fixture.h"
#include "runtime/print/outdev.h"
#include "runtime/print/page_state.h"
#include "runtime/platform/ports.h"
#include "runtime/platform/programs.h"

#include <filesystem>
#include <string>
#include <vector>

// Opens outputs by name and checks which file or device receives the bytes, how a serial line is
// set up, and which names the device list shows. Each test runs inside a temporary directory,
// where plain names become disk files and a "dev" subdirectory holds ordinary files in place of
// the port devices. A test first declares its ports with ports(), then opens a name directly or
// sends one line through write_to(), and finally reads the file back. The port table, the current
// directory and the loaded printer entry are process-wide, so TearDown resets them after each
// test.
class OutputDevice : public PrintTest {
protected:
    std::filesystem::path devices;
    std::string saved_cwd;

    // The directory change makes a relative name such as "File" land in the temporary directory,
    // where dir.read can find it.
    void SetUp() override
    {
        PrintTest::SetUp();
        devices = dir.path / "dev";
        std::filesystem::create_directory(devices);
        saved_cwd = platform::current_directory().value_or(".");
        platform::change_directory(dir.path.string());
    }
    // The old current directory is restored before the fixture's members, and with them the
    // temporary directory, are destroyed.
    void TearDown() override
    {
        platform::clear_test_ports();
        platform::change_directory(saved_cwd);
        PrintTest::TearDown();
    }
    // The BIOS reports these ports, each a file standing for its device.
    void ports(const platform::port_words &words, const std::vector<std::string> &present)
    {
        // The seven words are COM1 to COM4 followed by LPT1 to LPT3, and 0 means the port is
        // absent.
        platform::set_test_ports(words, devices.string());
        for (const auto &d : present) dir.write("dev/" + d, "");
    }
    // Runs one whole print job: open, allocate a page, draw, print, free. Callers read the file
    // only after free_page.
    void write_to(const char *device_name, const char *settings, const char *text)
    {
        // open_outdev may upper-case the name in place, so it needs a writable copy rather than
        // the literal. The buffer takes 15 characters and the terminating zero.
        char name[16];
        std::snprintf(name, sizeof name, "%s", device_name);
        EXPECT_EQ(open_outdev(name, settings), 1) << device_name;
        alloc_page(print::entry_lines(), print::entry_cols());
        xdisp_p(1, 1, P_NORMAL, text);
        print_page();
        free_page(0);
    }
};

TEST_F(OutputDevice, TheFileDeviceIsADiskFileInTheCurrentDirectory)
{
    load_prtcap("");
    char name[] = "File";
    ASSERT_EQ(open_outdev(name, ""), 1);
    EXPECT_STREQ(name, "FILE");   // upper-cased in place
    alloc_page(66, 80);
    xdisp_p(1, 1, P_NORMAL, "x");
    // A page sends a line end for each of its rows, used or not, hence 66 of them after the single
    // x.
    print_page();
    free_page(0);
    EXPECT_EQ(dir.read("file"), "x" + line_ends(66));   // a new file gets a lower-case name
}

TEST_F(OutputDevice, AnExistingFileIsEmptiedWhateverTheCaseOfItsName)
{
    // The old content makes truncation visible, and the upper-case name shows that the existing
    // file is reused instead of a second one appearing beside it.
    dir.write("REPORT.TXT", std::string(5000, 'o'));
    char name[] = "report.txt";
    ASSERT_EQ(open_outdev(name, ""), 1);
    free_page(0);
    EXPECT_EQ(dir.read("REPORT.TXT"), "");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "report.txt"));
}

TEST_F(OutputDevice, ANameThatCannotBeOpenedGivesZero)
{
    char missing_dir[] = "nodir/out.prn";
    EXPECT_EQ(open_outdev(missing_dir, ""), 0);
    // A failed open leaves the caller's name as it was.
    EXPECT_STREQ(missing_dir, "nodir/out.prn");
    char directory[] = "dev";
    EXPECT_EQ(open_outdev(directory, ""), 0);
}

TEST_F(OutputDevice, PortsAreOpenedAsTheirDevicesAndNeverCreated)
{
    ports({0x3F8, 0x2F8, 0, 0, 0x378, 0, 0}, {"com1", "com2", "lpt1"});
    load_prtcap("");
    write_to("lpt1", "", "to lpt1");
    EXPECT_EQ(dir.read("dev/lpt1"), "to lpt1" + line_ends(66));
    // Emptied here so that the next comparison sees only what PRN sends.
    dir.write("dev/lpt1", "");
    write_to("PRN", "", "to prn");   // PRN is LPT1 as well
    EXPECT_EQ(dir.read("dev/lpt1"), "to prn" + line_ends(66));
    write_to("COM2:", "", "to com2");
    EXPECT_EQ(dir.read("dev/com2"), "to com2" + line_ends(66));

    // The word for LPT2 is 0. The open must fail without falling back to a disk file of that name,
    // in either directory.
    char lpt2[] = "lpt2";
    EXPECT_EQ(open_outdev(lpt2, ""), 0);
    EXPECT_FALSE(std::filesystem::exists(devices / "lpt2"));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "lpt2"));
}

TEST_F(OutputDevice, AComPortIsSetUpFromTheSettings)
{
    ports({0x3F8, 0x2F8, 0, 0, 0, 0, 0}, {"com1", "com2"});
    char com2[] = "com2";
    ASSERT_EQ(open_outdev(com2, "9600N81"), 1);
    EXPECT_STREQ(com2, "COM2");
    auto setup = platform::last_serial_setup();
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->port, 1);
    // 9600 gives 0xE0, no parity adds 0, eight data bits add 3 and one stop bit adds 0. The port
    // number counts from 0, so COM2 is 1.
    EXPECT_EQ(setup->params, 0xE3);
    EXPECT_EQ(print::printer_port(), 1);   // kept for the critical-error handler

    char com1[] = "com1";
    ASSERT_EQ(open_outdev(com1, "300"), 1);
    EXPECT_EQ(platform::last_serial_setup()->port, 0);
    EXPECT_EQ(platform::last_serial_setup()->params, 0x40);
    EXPECT_EQ(print::printer_port(), 0);
}

// Without settings the line keeps its own configuration, rather than falling
// to 110 baud and five data bits.
TEST_F(OutputDevice, EmptySettingsLeaveTheComPortAsConfigured)
{
    ports({0x3F8, 0x2F8, 0, 0, 0, 0, 0}, {"com1", "com2"});
    char com2[] = "com2";
    ASSERT_EQ(open_outdev(com2, ""), 1);
    EXPECT_FALSE(platform::last_serial_setup());
    EXPECT_EQ(print::printer_port(), 1);   // still the port the handler polls
    // A null settings pointer must behave like the empty string.
    write_to("com2", nullptr, "plain");
    EXPECT_FALSE(platform::last_serial_setup());
    EXPECT_EQ(dir.read("dev/com2"), "plain" + line_ends(66));
}

TEST_F(OutputDevice, AFileOutputIsNeverWrittenThroughALink)
{
    dir.write("kept", "precious");
    // The link has the lower-case name that "File" would get. The open has to refuse it before
    // emptying anything, or the target would lose its content.
    std::filesystem::create_symlink(dir.path / "kept", dir.path / "file");
    char name[] = "File";
    EXPECT_EQ(open_outdev(name, ""), 0);
    EXPECT_EQ(dir.read("kept"), "precious");
}

TEST_F(OutputDevice, OnlyAComNameSetsASerialPortUp)
{
    ports({0, 0, 0, 0, 0x378, 0, 0}, {"lpt1"});
    char lpt1[] = "lpt1";
    ASSERT_EQ(open_outdev(lpt1, "9600N81"), 1);
    EXPECT_FALSE(platform::last_serial_setup());
}

TEST(SerialParams, SettingsTextToTheBiosParameterByte)
{
    // The byte is a sum of fields: speed in the top three bits, then parity (O 0x08, E 0x18), two
    // stop bits 0x04, and data bits (7 is 2, 8 is 3). For "2400e72" that is 0xA0 + 0x18 + 0x04 +
    // 0x02 = 0xBE.
    const struct {
        const char *settings;
        int params;
    } cases[] = {
        {"", 0x00},
        {"9600N81", 0xE3},
        {"150", 0x20}, {"300", 0x40}, {"600", 0x60}, {"1200", 0x80}, {"2400", 0xA0}, {"4800", 0xC0},
        {"110E71", 0x1A},      // 110 is no code of its own: 0
        {"19200N81", 0x03},    // nor is any other number
        {"2400e72", 0xBE},
        {"1200O82", 0x8F},
        {"1200o", 0x88},
        {"N81", 0x03},         // no number: the first character is the parity
        {"9600", 0xE0},        // missing characters count as any other
        {"9600X9X", 0xE0},
        {"1200N7", 0x82},
    };
    for (auto c : cases) EXPECT_EQ(print::serial_params(c.settings), c.params) << c.settings;
    EXPECT_EQ(print::serial_params(nullptr), 0);
}

TEST_F(OutputDevice, TheDeviceListNamesFileThenTheSerialThenTheParallelPorts)
{
    ports({0x3F8, 0, 0, 0, 0x378, 0x278, 0}, {});
    unsigned int words[7];
    const int count = get_ports(words);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(words[0], 0x3F8);
    EXPECT_EQ(words[5], 0x278);
    char **list = port_list(count, words);
    // The list has one entry more than the count, because "File" comes first. free_port_list takes
    // the same count that port_list was given.
    std::vector<std::string> names(list, list + count + 1);
    EXPECT_EQ(names, (std::vector<std::string>{"File", "com1", "Lpt1", "lPt2"}));
    free_port_list(count, list);
}

TEST_F(OutputDevice, EachListedParallelPortHasItsOwnUpperCaseLetter)
{
    // The number in a name comes from the port's place in the table, not in the list: 0x2E8 is the
    // fourth word, so it is com4 although only two serial ports are listed.
    ports({0, 0x2F8, 0, 0x2E8, 0, 0x278, 0x3BC}, {});
    unsigned int words[7];
    const int count = get_ports(words);
    char **list = port_list(count, words);
    std::vector<std::string> names(list, list + count + 1);
    // The first parallel port listed is LPT2, so its first letter is the upper-case one.
    EXPECT_EQ(names, (std::vector<std::string>{"File", "com2", "com4", "Lpt2", "lPt3"}));
    free_port_list(count, list);

    ports({0, 0, 0, 0, 0x378, 0x278, 0x3BC}, {});
    list = port_list(get_ports(words), words);
    EXPECT_STREQ(list[3], "lpT3");
    free_port_list(3, list);
}

TEST_F(OutputDevice, AListShorterOrLongerThanThePortsStaysInItsNames)
{
    ports({0x3F8, 0x2F8, 0, 0, 0x378, 0, 0}, {});
    unsigned int words[7];
    get_ports(words);
    // The count limits the list, not the table: with 1, the later ports are left out. With 5, the
    // three ports fill entries 1 to 3 and the rest are empty strings.
    char **list = port_list(1, words);
    EXPECT_STREQ(list[0], "File");
    EXPECT_STREQ(list[1], "com1");
    free_port_list(1, list);
    list = port_list(5, words);
    EXPECT_STREQ(list[3], "Lpt1");
    EXPECT_STREQ(list[4], "");
    free_port_list(5, list);
}
