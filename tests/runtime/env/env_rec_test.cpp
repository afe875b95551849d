// The environment record's bytes, built by hand at the record's offsets.
#include "runtime/env/env_rec.h"

#include <gtest/gtest.h>

#include <cstring>

using env::env_bytes;

namespace {

// Checks encode_env_rec, decode_env_rec and env_version_of against a 2048-byte record laid out by
// hand. sample_bytes places each field with put16, low byte first, or with put_str, so a wrong
// offset shows even if the encoder and the decoder agree on it. The tests decode that record,
// encode it again, or first damage parts of it to see where texts end and what becomes of the
// reserved bytes.
void put16(env_bytes &b, int off, int v)
{
    b[off] = static_cast<std::uint8_t>(v);
    b[off + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Copies the characters without a NUL and does not check the slot's size. The terminator comes
// from the zeroed array, so a text must be put over zeros or over a shorter text.
void put_str(env_bytes &b, int off, const char *s) { std::memcpy(b.data() + off, s, std::strlen(s)); }

const char *const words[18] = {"Accept", "Cancel", "Exit",   "Help",    "Menu",   "No",
                               "Ok",     "Popup",  "Select", "Toggle",  "Yes",    "Resize",
                               "Move",   "Choices", "Scroll", "Rescan", "Invoke", "Continue"};

// A record as another program of the suite writes it.
env_bytes sample_bytes()
{
    // Zeroed first, which ends the short texts and gives the reserved ranges the zeros that the
    // encoder writes.
    env_bytes b{};
    put16(b, 0, 20);
    // Both spare settings are stored one higher than their value: 4 in the file decodes to 3, and
    // 8 to 7.
    put16(b, 2, 4);      // spare setting 3
    put16(b, 4, 8);      // spare setting 7
    for (int i = 0; i < 16; ++i) b[6 + i] = static_cast<std::uint8_t>(0x10 + i);
    for (int i = 0; i < 16; ++i) b[22 + i] = static_cast<std::uint8_t>(0x70 + i);
    put_str(b, 38, "vi");
    // The eight directories take 128 bytes each from offset 48, so directory 1 starts at 48 + 128
    // = 176 and the last one ends at 1072, where the key table begins.
    put_str(b, 48, ".\\");
    put_str(b, 176, "C:\\TAVIK\\EXE");
    put_str(b, 304, "menus");
    put_str(b, 432, "D:\\DATA\\RECORDS");
    put_str(b, 560, "rep");
    put_str(b, 688, "scr");
    put_str(b, 816, "src");
    put_str(b, 944, "bat");
    // 256 words of two bytes fill 1072 to 1583, and the spare text starts right after them.
    for (int i = 0; i < 256; ++i) put16(b, 1072 + 2 * i, 256 + i);
    put16(b, 1072 + 2 * 15, 272);   // PgDn gives F1
    put_str(b, 1584, "spare");
    const int opts[10] = {0, 95, 0, 0, 2, 1, 0, 2, 1, 0};
    for (int i = 0; i < 10; ++i) put16(b, 1620 + 2 * i, opts[i]);
    put16(b, 1640, 0);
    // Each word has 11 bytes, ten characters and a NUL, so 18 of them take 198 bytes and end at
    // 1840, where the mouse setting is.
    for (int n = 0; n < 18; ++n) put_str(b, 1642 + 11 * n, words[n]);
    put_str(b, 1642 + 11 * 8, "Choisir123");   // select_prompt: all 10 characters
    put16(b, 1840, 1);
    return b;
}

}

TEST(EnvRec, DecodesEveryFieldAtItsOffset)
{
    env::env_rec r = env::decode_env_rec(sample_bytes());
    EXPECT_EQ(r.version, 20);
    EXPECT_EQ(r.spare_setting1, 3);
    EXPECT_EQ(r.spare_setting2, 7);
    EXPECT_EQ(r.colour_map[0], 0x10);
    EXPECT_EQ(r.colour_map[15], 0x1F);
    EXPECT_EQ(r.mono_map[1], 0x71);
    EXPECT_EQ(r.editorname, "vi");
    EXPECT_EQ(r.directories[0], ".\\");
    EXPECT_EQ(r.directories[1], "C:\\TAVIK\\EXE");
    EXPECT_EQ(r.directories[3], "D:\\DATA\\RECORDS");
    EXPECT_EQ(r.directories[7], "bat");
    EXPECT_EQ(r.ttykeys[1], 257);
    EXPECT_EQ(r.ttykeys[15], 272);
    EXPECT_EQ(r.spare_text, "spare");
    EXPECT_EQ(r.env_opts[0], 0);
    EXPECT_EQ(r.env_opts[1], 95);
    EXPECT_EQ(r.env_opts[7], 2);
    EXPECT_EQ(r.env_compress, 0);
    EXPECT_EQ(r.words[0], "Accept");
    EXPECT_EQ(r.words[8], "Choisir123");
    EXPECT_EQ(r.words[17], "Continue");
    EXPECT_EQ(r.lefty_mouse, 1);
}

TEST(EnvRec, EncodesTheSameBytes)
{
    env_bytes b = sample_bytes();
    env_bytes again = env::encode_env_rec(env::decode_env_rec(b));
    // Stops at the first difference and names its offset, which leads straight to the field
    // concerned.
    for (int i = 0; i < env::env_rec_size; ++i) ASSERT_EQ(again[i], b[i]) << "offset " << i;
}

TEST(EnvRec, ReservedBytesAreWrittenAsZero)
{
    env_bytes b = sample_bytes();
    // Fills both reserved ranges, 24 and 206 bytes long. The decoded record does not carry them,
    // so encoding must give zeros and not the old bytes.
    for (int i = 1596; i < 1620; ++i) b[i] = 0xEE;
    for (int i = 1842; i < 2048; ++i) b[i] = 0xEE;
    env_bytes again = env::encode_env_rec(env::decode_env_rec(b));
    for (int i = 1596; i < 1620; ++i) EXPECT_EQ(again[i], 0) << i;
    for (int i = 1842; i < 2048; ++i) ASSERT_EQ(again[i], 0) << i;
}

// Text slots the file does not terminate end at the slot, never in the next field.
TEST(EnvRec, UnterminatedTextsStopAtTheirSlot)
{
    env_bytes b = sample_bytes();
    std::memset(b.data() + 38, 'e', 10);          // editor name fills its 10 bytes
    std::memset(b.data() + 48, 'd', 128);         // directory 0 fills its 128
    std::memset(b.data() + 1584, 's', 12);
    // A word ends after ten characters even when its eleventh byte is not NUL. The other texts may
    // use their whole slot: 10, 128 and 12 bytes.
    std::memset(b.data() + 1642, 'w', 11);        // a word without its NUL
    env::env_rec r = env::decode_env_rec(b);
    EXPECT_EQ(r.editorname, std::string(10, 'e'));
    EXPECT_EQ(r.directories[0], std::string(128, 'd'));
    EXPECT_EQ(r.directories[1], "C:\\TAVIK\\EXE");
    EXPECT_EQ(r.spare_text, std::string(12, 's'));
    EXPECT_EQ(r.words[0], std::string(10, 'w'));
    EXPECT_EQ(r.words[1], "Cancel");
}

TEST(EnvRec, OverlongTextsAreCutToTheirSlot)
{
    // The texts left unset are empty in a new record, so the first byte of a neighbouring slot is
    // zero unless an overlong text ran into it.
    env::env_rec r;
    r.editorname = std::string(40, 'e');
    r.directories[2] = std::string(300, 'd');
    r.words[0] = std::string(30, 'w');
    r.spare_text = std::string(20, 's');
    env_bytes b = env::encode_env_rec(r);
    // Editor name, directory and spare text fill their slots to the last byte without a NUL; only
    // the words give up a byte for one.
    EXPECT_EQ(b[38 + 9], 'e');
    EXPECT_EQ(b[48], 0);                  // directory 1 untouched by its neighbour
    EXPECT_EQ(b[304 + 127], 'd');
    EXPECT_EQ(b[432], 0);
    EXPECT_EQ(b[1642 + 9], 'w');
    EXPECT_EQ(b[1642 + 10], 0);           // a word keeps its NUL
    EXPECT_EQ(b[1642 + 11], 0);
    EXPECT_EQ(b[1584 + 11], 's');
    EXPECT_EQ(b[1596], 0);
}

TEST(EnvRec, VersionWordOfAFileHead)
{
    const std::uint8_t head[] = {19, 0, 1, 0};
    EXPECT_EQ(env::env_version_of(head), 19);
    // Two bytes are enough for the version: 20 + 0 * 256. The longer head above shows that what
    // follows them does not count.
    const std::uint8_t ours[] = {20, 0};
    EXPECT_EQ(env::env_version_of(ours), 20);
}
