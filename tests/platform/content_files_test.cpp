// Content files the game does not expect in the data folder: special files, pictures of the wrong
// size or no picture at all, broken music timing. None may hang, end or exhaust the game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "common/game_test.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "game/audio.h"
#include "platform/sound.h"
#include "platform/surface.h"

namespace {

// Writes the bytes as given, in binary mode, replacing any file already at path.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The start of a PNG whose header claims a size; no pixel data follows.
std::vector<uint8_t> PngHeaderOnly(uint32_t width, uint32_t height) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // Width, then height, each as four bytes with the most significant first: 16000 gives 0, 0, 62,
  // 128.
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  b.resize(995 * 1024, 0);  // a large, undecodable body, as a hostile file would have
  return b;
}

class ContentFilesTest : public GameTest {
 protected:
  // Points the data folder at a fresh temporary folder that holds only a picture catalogue, and
  // unloads pictures so that none loaded from elsewhere is reused.
  void SetUp() override {
    GameTest::SetUp();
    Folder = MakeTempFolder("content");
    std::filesystem::create_directories(Folder + "/pic");
    // The catalogue gives the sizes the game checks; the tests expect 128x48 for EN 1.
    std::ofstream(Folder + "/pic/catalogue.txt") << "# the sizes the game checks\nEN 1 128x48 64x24 2x2 carrier\n";
    SetDataFolder(Folder);
    UnloadPictures();
  }
  void TearDown() override {
    // Restores the shared test data folder and drops pictures loaded from the temporary one.
    SetDataFolder(VELTRA_TEST_DATA);
    UnloadPictures();
    GameTest::TearDown();
  }
  std::string Folder;
};

TEST_F(ContentFilesTest, APictureThatCannotBeUsedIsReportedOnceAndDrawsNothing) {
  const std::string path = Folder + "/pic/en_1.png";
  Surface right;
  CreateSurface(right, 128, 48);
  Surface wrong;
  CreateSurface(wrong, 8, 8);
  const struct {
    const char* What;
    std::function<void()> Make;
    const char* Message;  // "" = the picture loads
  } cases[] = {
      {"the catalogue's size", [&] { ASSERT_TRUE(SavePng(right, path.c_str())); }, ""},
      {"nothing there", [] {}, "missing"},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
      {"a folder", [&] { std::filesystem::create_directory(path); }, "not a regular file"},
      {"not a PNG", [&] { WriteBytes(path, {'G', 'I', 'F', '8', '9', 'a', 0, 0}); }, "unreadable"},
      {"a PNG of another size", [&] { ASSERT_TRUE(SavePng(wrong, path.c_str())); }, "wrong size 8x8, expected 128x48"},
      {"a 16000 x 16000 header", [&] { WriteBytes(path, PngHeaderOnly(16000, 16000)); }, "wrong size 16000x16000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // remove_all clears a file, pipe or folder left by the previous case, and UnloadPictures
    // forces a fresh load.
    std::filesystem::remove_all(path);
    UnloadPictures();
    c.Make();
    testing::internal::CaptureStderr();
    // Both EN(1) and ENM(1) are requested, yet a picture that fails may put only one line on
    // stderr.
    const Surface& first = EN(1);
    const Surface& again = ENM(1);
    const std::string said = testing::internal::GetCapturedStderr();
    if (*c.Message == '\0') {
      EXPECT_EQ(first.Width, 128);
      EXPECT_EQ(again.Height, 48);
      EXPECT_EQ(said, "");
    } else {
      EXPECT_TRUE(first.Pixels.empty());
      EXPECT_NE(said.find(path + ": " + c.Message), std::string::npos) << said;
      // Exactly one newline, at the very end, means exactly one report.
      EXPECT_EQ(said.find('\n'), said.size() - 1) << "reported more than once: " << said;
    }
  }
}

TEST_F(ContentFilesTest, APictureTheCatalogueDoesNotKnowMayNotBeHuge) {
  WriteBytes(Folder + "/pic/face_9.png", PngHeaderOnly(16000, 16000));
  testing::internal::CaptureStderr();
  // A picture the catalogue does not list still has its header size checked, so a 16000x16000 face
  // is refused.
  EXPECT_TRUE(FACE(9).Pixels.empty());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("wrong size 16000x16000"), std::string::npos);
}

TEST_F(ContentFilesTest, ContentFilesAreReadOnlyWhenRegular) {
  const std::string path = Folder + "/s01.wav";
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadContentFile(path, bytes, 100), "missing");
  // Opening a pipe for reading blocks until a writer appears, so it must be refused before any
  // read; /dev/zero, a device without end, is refused the same way.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(ReadContentFile(path, bytes, 100), "not a regular file");
  EXPECT_EQ(ReadContentFile("/dev/zero", bytes, 100), "not a regular file");
  std::filesystem::remove(path);
  WriteBytes(path, {1, 2, 3});
  // An empty string means success, and bytes then holds the file's content.
  EXPECT_EQ(ReadContentFile(path, bytes, 100), "");
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
}

// A one-track MIDI file: the header's division, then a tempo event of the given microseconds.
std::vector<uint8_t> MidiWithTempo(uint16_t division, uint32_t tempo) {
  // Division is stored as two bytes and the tempo as three, each with the most significant byte
  // first.
  std::vector<uint8_t> b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                            static_cast<uint8_t>(division >> 8), static_cast<uint8_t>(division)};
  const std::vector<uint8_t> track = {0, 0xFF, 0x51, 3, static_cast<uint8_t>(tempo >> 16), static_cast<uint8_t>(tempo >> 8),
                                      static_cast<uint8_t>(tempo), 0x83, 0x60, 0x90, 60, 100, 0, 0xFF, 0x2F, 0};
  b.insert(b.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(track.size())});
  b.insert(b.end(), track.begin(), track.end());
  return b;
}

TEST_F(ContentFilesTest, ABrokenMusicTimingPlaysFromTheStart) {
  const std::string path = Folder + "/b05.mid";
  const struct {
    uint16_t Division;
    uint32_t Tempo;
    int Tick;
  } cases[] = {
      {500, 500000, 1000},  // a millisecond a tick
      {500, 0, 0},         // a zero tempo would make every position infinite
      {0, 500000, 0},      // no ticks per quarter note
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Tempo);
    WriteBytes(path, MidiWithTempo(c.Division, c.Tempo));
    // 500000 microseconds per quarter note over 500 ticks per quarter note gives 1000 microseconds
    // a tick, so 1000 ms is tick 1000; a zero tempo or division yields tick 0.
    EXPECT_EQ(MidiTicksAt(path, 1000), c.Tick);
  }
}

}  // namespace
