// The file services under the saved files: where saves go, atomic writes, bounded reads, Shift-JIS.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "persist/persist_test.h"
#include "platform/files.h"

namespace {

using PlatformFilesTest = PersistTest;

// Collects the bare file names in a folder and sorts them, so a listing can be compared whatever
// order the directory iterator yields.
std::vector<std::string> FolderListing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(PlatformFilesTest, SavesGoToTheDataFolderOrElseTheUserDataFolder) {
  EXPECT_EQ(SaveFile("score.dat"), Folder + "/score.dat");

  const std::string home = MakeTempFolder("xdg");
  // The old value and whether it was set at all are both kept, so the variable is restored, or
  // unset again, straight after SaveFile has read it.
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  // With the data folder unusable, SaveFile falls back to home + "/veltra/", and the check below
  // shows it creates that folder as well.
  SetDataFolder(Folder + "/missing/d");  // a data folder that cannot be written
  const std::string path = SaveFile("score.dat");
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(path, home + "/veltra/score.dat");
  EXPECT_TRUE(std::filesystem::is_directory(home + "/veltra"));
}

TEST_F(PlatformFilesTest, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
  const std::string path = Folder + "/score.dat";
  WriteSaved("score.dat", std::vector<uint8_t>(300, 1));
  // The 300-byte file is replaced by three bytes, and the listing after shows that no temporary
  // file survives a successful write.
  ASSERT_TRUE(WriteFileAtomically(path, {7, 8, 9}));
  EXPECT_EQ(ReadSaved("score.dat"), (std::vector<uint8_t>{7, 8, 9}));
  EXPECT_EQ(FolderListing(Folder), std::vector<std::string>{"score.dat"});

  // A write that cannot be put in place fails without leaving its temporary file behind.
  std::filesystem::create_directories(Folder + "/data.dat/inside");
  // A non-empty directory named data.dat cannot be replaced, so the write fails and the folder
  // still holds only the two original names.
  EXPECT_FALSE(WriteFileAtomically(Folder + "/data.dat", {1, 2}));
  EXPECT_EQ(FolderListing(Folder), (std::vector<std::string>{"data.dat", "score.dat"}));
  EXPECT_FALSE(WriteFileAtomically(Folder + "/missing/score.dat", {1, 2}));
}

TEST_F(PlatformFilesTest, ReadsOnlyRegularFilesUpToTheLimit) {
  WriteSaved("big.dat", std::vector<uint8_t>(1000, 5));
  std::vector<uint8_t> bytes;
  // The limit only caps the read: 42 takes the first 42 of the 1000 bytes, while 5000 returns the
  // whole file without failing.
  ASSERT_TRUE(ReadFileBytes(Folder + "/big.dat", bytes, 42));
  EXPECT_EQ(bytes, std::vector<uint8_t>(42, 5));
  ASSERT_TRUE(ReadFileBytes(Folder + "/big.dat", bytes, 5000));
  EXPECT_EQ(bytes.size(), 1000u);

  // A pipe in the place of a saved file would block a plain read for ever.
  const std::string pipe = Folder + "/score.dat";
  // FileExists and ReadFileBytes both refuse the FIFO, and ReadFileBytes also fails on a folder
  // and on a file that is absent.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(FileExists(pipe));
  EXPECT_FALSE(ReadFileBytes(pipe, bytes, 100));
  EXPECT_FALSE(ReadFileBytes(Folder, bytes, 100));
  EXPECT_FALSE(ReadFileBytes(Folder + "/none.dat", bytes, 100));
}

TEST(ShiftJisTest, NamesConvertBothWays) {
  const struct {
    const char* Utf8;
    const char* ShiftJis;
  } cases[] = {
      {"ＡＢＣ", "\x82\x60\x82\x61\x82\x62"},
      {"NUMBER 1", "NUMBER 1"},
      {"終　", "\x8f\x49\x81\x40"},
      {"－～￥＼", "\x81\x7c\x81\x60\x81\x8f\x81\x5f"},
      {"ｱｲ", "\xb1\xb2"},
      {"", ""},
  };
  // Each case is converted both ways, so every mapping must round-trip exactly; the empty string
  // must succeed too.
  for (const auto& c : cases) {
    std::string sjis, utf8;
    EXPECT_TRUE(Utf8ToShiftJis(c.Utf8, sjis)) << c.Utf8;
    EXPECT_EQ(sjis, c.ShiftJis) << c.Utf8;
    EXPECT_TRUE(ShiftJisToUtf8(c.ShiftJis, utf8)) << c.Utf8;
    EXPECT_EQ(utf8, c.Utf8);
  }
}

TEST(ShiftJisTest, EveryCharacterOfTheNameGridRoundTrips) {
  const char* rows[] = {"ＡＢＣＤＥＦＧＨＩＪＫＬＭ", "ＮＯＰＱＲＳＴＵＶＷＸＹＺ", "０１２３４５６７８９　　　",
                        "！＄％＆￥・＿＠：；＼／＾", "（）♪□＊＋－．　　←→終"};
  // Each row of the grid must survive the trip to Shift-JIS and back unchanged.
  for (const char* row : rows) {
    std::string sjis, back;
    ASSERT_TRUE(Utf8ToShiftJis(row, sjis)) << row;
    EXPECT_EQ(sjis.size(), 26u) << row;  // thirteen two-byte characters
    ASSERT_TRUE(ShiftJisToUtf8(sjis, back)) << row;
    EXPECT_EQ(back, row);
  }
}

TEST(ShiftJisTest, InvalidTextIsRefusedAndLeavesTheOutput) {
  const char* badShiftJis[] = {"\x81", "\x81\x20", "\x80", "\xa0", "\xff", "AB\x85\x40"};
  for (const char* bad : badShiftJis) {
    // The output is preset so the check can show that a refused conversion writes nothing into it.
    std::string out = "kept";
    EXPECT_FALSE(ShiftJisToUtf8(bad, out)) << bad;
    EXPECT_EQ(out, "kept");
  }
  // A truncated sequence, a byte that is never valid in UTF-8, and a character with no Shift-JIS
  // form.
  const char* badUtf8[] = {"\xc3", "A\xff", "😀"};
  for (const char* bad : badUtf8) {
    std::string out = "kept";
    EXPECT_FALSE(Utf8ToShiftJis(bad, out)) << bad;
    EXPECT_EQ(out, "kept");
  }
}

}  // namespace
