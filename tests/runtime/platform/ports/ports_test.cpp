// The BIOS port table, the serial parameter byte and the DOS device names of
// the printer ports.
#include "runtime/platform/ports.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

TEST(SerialParams, TheBiosByteNamesBaudParityDataAndStopBits)
{
    // The top three bits choose the baud rate, the next two the parity, then one bit the stop bits
    // and the last two the data bits. 0xE3 is 111 00 0 11: 9600, none, 1 stop bit, 8 data bits.
    // 0xBE is 101 11 1 10: 2400, even, 2 stop bits, 7 data bits.
    const struct {
        // An int, so that a failure prints a number; a std::uint8_t would be streamed as a
        // character.
        int params;
        platform::serial_settings settings;
    } cases[] = {
        {0x00, {110, 5, 'N', 1}},
        {0xE3, {9600, 8, 'N', 1}},
        {0x20, {150, 5, 'N', 1}},
        {0x8F, {1200, 8, 'O', 2}},
        {0xBE, {2400, 7, 'E', 2}},
        {0x51, {300, 6, 'N', 1}},    // parity bits 10: none
        {0xD8, {4800, 5, 'E', 1}},
        {0x7C, {600, 5, 'E', 2}},
    };
    for (auto c : cases) {
        auto s = platform::decode_serial_params(static_cast<std::uint8_t>(c.params));
        EXPECT_EQ(s.baud, c.settings.baud) << c.params;
        EXPECT_EQ(s.data_bits, c.settings.data_bits) << c.params;
        EXPECT_EQ(s.parity, c.settings.parity) << c.params;
        EXPECT_EQ(s.stop_bits, c.settings.stop_bits) << c.params;
    }
}

TEST(DevicePath, DosDeviceNamesReachThePorts)
{
    // DOS counts ports from 1 and the device files count from 0. PRN and AUX are second names for
    // LPT1 and COM1, and a trailing colon is accepted.
    const struct {
        const char *name;
        const char *path;
    } cases[] = {
        {"LPT1", "/dev/lp0"}, {"lpt3", "/dev/lp2"}, {"PRN", "/dev/lp0"}, {"lpt2:", "/dev/lp1"},
        {"COM1", "/dev/ttyS0"}, {"com4", "/dev/ttyS3"}, {"AUX", "/dev/ttyS0"}, {"Com2:", "/dev/ttyS1"},
        {"NUL", "/dev/null"},
    };
    for (auto c : cases) EXPECT_EQ(platform::device_path(c.name), std::string(c.path)) << c.name;
    // These only resemble devices: the number is missing or out of range, an extension follows, or
    // the name merely starts with "com". All must be left to be treated as files.
    for (const char *file : {"File", "LPT4", "COM5", "COM0", "LPT", "COM12", "lpt1.txt", "company", ""})
        EXPECT_FALSE(platform::device_path(file)) << file;
}

TEST(PortWords, TestPortsStandInForTheMachinesPorts)
{
    temp_dir dir;
    // Four COM words come first, then three LPT words, so 0x378 at index 4 belongs to LPT1.
    platform::port_words words = {0x3F8, 0, 0, 0, 0x378, 0x278, 0};
    platform::set_test_ports(words, dir.path.string());
    EXPECT_EQ(platform::bios_port_words(), words);
    EXPECT_EQ(platform::device_path("com1"), dir / "com1");
    EXPECT_EQ(platform::device_path("PRN"), dir / "lpt1");
    EXPECT_FALSE(platform::last_serial_setup());
    // Ports are numbered from 0 here, so this sets up COM1. The parameter byte is recorded, which
    // lets a test see what was asked for.
    platform::bios_serial_init(0, 0xE3);
    ASSERT_TRUE(platform::last_serial_setup());
    EXPECT_EQ(platform::last_serial_setup()->params, 0xE3);
    // The test ports stay in force beyond this scope unless cleared. Clearing brings back the real
    // device paths and also forgets the recorded setup.
    platform::clear_test_ports();
    EXPECT_EQ(platform::device_path("com1"), std::string("/dev/ttyS0"));
    EXPECT_FALSE(platform::last_serial_setup());
}

TEST(PortWords, TheMachinesTableListsOnlyPortsItHas)
{
    // Whatever this machine has: each word is 0 or the port's standard address.
    const platform::port_words standard = {0x3F8, 0x2F8, 0x3E8, 0x2E8, 0x378, 0x278, 0x3BC};
    const platform::port_words words = platform::bios_port_words();
    // The result depends on the hardware, so only the form is checked: a word may be 0, but an
    // address must sit at its own port's index.
    for (std::size_t i = 0; i < words.size(); ++i) EXPECT_TRUE(words[i] == 0 || words[i] == standard[i]) << i;
    // A port the machine does not have is left alone and reports a time-out.
    EXPECT_EQ(platform::bios_serial_init(7, 0xE3), 0x8000);
    // A negative port number gets the same answer as one that is too high.
    EXPECT_EQ(platform::bios_serial_status(-1), 0x8000);
}

TEST(PrintOutput, AFileIsCreatedInLowerCaseOrEmptied)
{
    temp_dir dir;
    int fd = platform::open_print_output(dir / "File");
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "file"));
    dir.write("file", "old text");
    // FILE must reach the existing lower-case file and cut it to nothing; a second file beside it
    // would leave "old text" in place.
    fd = platform::open_print_output(dir / "FILE");
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(dir.read("file"), "");
    // A missing directory is not created; the call fails with a negative descriptor.
    EXPECT_LT(platform::open_print_output(dir / "missing/out"), 0);
}
