/*
 * Sets up the stage-test fixture. SetUp gives each test a fresh temporary folder with an open
 * event log, a fixed random seed and identity enemy and effect order tables; TearDown closes the
 * log. CountLogged rereads the whole log file on each call, so tests take the difference between
 * two counts. UseMapsOf writes every map file filled with one byte, links in the built pictures,
 * then makes that folder the data folder.
 */
#include "stage_test.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "enemies/state.h"
#include "core/random.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/event_log.h"
#include "stages/state.h"

void StageTest::SetUp() {
  GameTest::SetUp();
  Folder = MakeTempFolder("stages");
  LogPath = Folder + "/events.log";
  ASSERT_TRUE(OpenEventLog(LogPath));
  // A fixed seed makes the shuffles and spawns repeat from run to run.
  SeedRandom(5);
  // All 31 entries, 0 to 30, point to themselves.
  for (Integer i = 0; i <= 30; ++i) EnemyOrder(i) = EffectOrder(i) = i;
}

void StageTest::TearDown() { CloseEventLog(); }

int StageTest::CountLogged(const std::string& text) const {
  std::ifstream in(LogPath);
  std::stringstream all;
  all << in.rdbuf();
  const std::string s = all.str();
  int n = 0;
  // Searching again from at + 1 also counts overlapping matches: "aa" in "aaa" counts 2.
  for (size_t at = s.find(text); at != std::string::npos; at = s.find(text, at + 1)) ++n;
  return n;
}

void StageTest::UseMapsOf(uint8_t fill) {
  const char* maps[] = {"st1b", "st2b", "st3b", "st3a", "st4b", "st4a", "st5b", "st5a", "st6a",
                        "st7b", "st8b", "st8a", "st9b", "st9a", "st10b", "st10a", "enemy"};
  // Each map is 65536 bytes, all equal to `fill`.
  for (const char* map : maps) WriteMap(std::string(map) + ".map", std::vector<uint8_t>(65536, fill));
  std::error_code ignored;
  // A failure, such as a link that is already there, is left in `ignored` and does not stop the
  // set-up.
  std::filesystem::create_directory_symlink(std::string(VELTRA_TEST_DATA) + "/pic", Folder + "/pic", ignored);
  SetDataFolder(Folder);
}

void StageTest::WriteMap(const std::string& name, const std::vector<uint8_t>& bytes) const {
  std::ofstream(Folder + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void StageTest::DueRow(int layer, Integer row, Integer col) {
  LayerRow(layer) = row + 1;
  LayerCol(layer) = col;
  LayerOffset(layer) = 1;
  LayerSpeed(layer) = 1;
}

bool SameBlock(const Surface& a, int x, int y, const Surface& b, int sx, int sy, int w, int h) {
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx)
      if (GetPixel(a, x + dx, y + dy) != GetPixel(b, sx + dx, sy + dy)) return false;
  return true;
}
