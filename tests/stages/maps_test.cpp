// Loading the stage maps: the grids, the per-area set-up of the layers, the first paint, the wall
// strips, the missing-file exit and the harder version.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "enemies/state.h"
#include "core/random.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "shell/main_loop.h"
#include "stage_test.h"
#include "stages/maps.h"
#include "stages/state.h"

namespace {

// Reads the whole built file into bytes; if the file cannot be opened the stream yields nothing
// and the vector comes back empty, which GridIs then rejects.
std::vector<uint8_t> ReadBuilt(const std::string& name) {
  std::ifstream in(std::string(VELTRA_TEST_DATA) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// True only when the read holds exactly MapGrid::Size bytes and they equal the grid byte for byte,
// so a short, long or empty read never matches.
bool GridIs(const MapGrid& grid, const std::vector<uint8_t>& bytes) {
  return bytes.size() == MapGrid::Size && std::equal(bytes.begin(), bytes.end(), grid.Bytes);
}

}  // namespace

TEST_F(StageTest, EachAreaSetsUpItsLayersAndLoadsItsFiles) {
  // Layer 0 is the back layer, 1 the front, 2 the wall strips and 3 the counters; the speed, row
  // and offset columns are checked against layer 0, front row and column against layer 1, wall
  // offset and step against LayerOffset(2) and LayerSpeed(2), and Terrain against TerrainArea.
  struct Case {
    Integer Area;
    const char* Back;
    const char* Front;  // nullptr: the front grid keeps what it held
    Integer BackSpeed, BackRow, BackOffset, FrontRow, FrontCol, WallOffset, WallStep, Terrain;
  };
  const Case cases[] = {
      {1, "st1b.map", nullptr, 3, 30, 32, 0, 0, -500, 0, 0},
      {2, "st2b.map", nullptr, 1, 90, 32, 0, 0, 0, 0, 0},
      {3, "st3b.map", "st3a.map", 1, 100, 32, 225, 15, 0, 0, -1},
      {4, "st4b.map", "st4a.map", 1, 29, 32, 225, 0, 0, 0, -1},
      {5, "st5b.map", "st5a.map", 16, 105, 32, 225, 0, 0, 0, 0},
      {6, "st9b.map", "st6a.map", 16, 120, 32, 230, 0, 0, 0, 0},
      {7, "st7b.map", nullptr, 1, 1, 0, 0, 0, 0, 1, 0},
      {8, "st8b.map", "st8a.map", 16, 105, 32, 210, 0, -500, 0, 0},
      {9, "st9b.map", "st9a.map", 16, 120, 32, 225, 0, 0, 0, -1},
      {10, "st10b.map", "st10a.map", 16, 186, 32, 210, 15, 0, 0, 0},
      {12, "st5b.map", nullptr, 16, 105, 32, 0, 0, 0, 0, 0},
      {13, "st4b.map", nullptr, 1, 15, 32, 0, 0, 0, 0, 0},
      {14, "st3b.map", nullptr, 12, 18, 32, 0, 0, 0, 0, 0},
      {15, "st2b.map", nullptr, 1, 90, 32, 0, 0, 0, 0, 0},
  };
  // Every area is expected to load this same enemy grid, so it is read once, outside the loop.
  const std::vector<uint8_t> waves = ReadBuilt("enemy.map");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Area);
    // Sentinels set before each load: byte 123 tells whether a front file replaced the front grid,
    // the 9s in layer 3 must be cleared, and TerrainArea starts at -1 so the 0 expected for most
    // areas shows the load writes it.
    FrontMap.Bytes[123] = 77;
    LayerCol(3) = LayerRow(3) = LayerSpeed(3) = 9;
    TerrainArea = -1;
    MapLevel = 1;
    LoadStageMaps(c.Area);
    EXPECT_EQ(LayerSpeed(0), c.BackSpeed);
    EXPECT_EQ(LayerRow(0), c.BackRow);
    EXPECT_EQ(LayerOffset(0), c.BackOffset);
    EXPECT_EQ(LayerCol(0), 0);
    EXPECT_EQ(LayerRow(1), c.FrontRow);
    EXPECT_EQ(LayerCol(1), c.FrontCol);
    EXPECT_EQ(LayerOffset(1), 32);
    EXPECT_EQ(LayerSpeed(1), 0);
    EXPECT_EQ(LayerOffset(2), c.WallOffset);
    EXPECT_EQ(LayerSpeed(2), c.WallStep);
    // The OR is 0 only when all four layer-3 fields are 0.
    EXPECT_EQ(LayerCol(3) | LayerRow(3) | LayerOffset(3) | LayerSpeed(3), 0);
    EXPECT_EQ(TerrainArea, c.Terrain);
    EXPECT_TRUE(GridIs(BackMap, ReadBuilt(c.Back)));
    if (c.Front) {
      EXPECT_TRUE(GridIs(FrontMap, ReadBuilt(c.Front)));
    } else {
      EXPECT_EQ(FrontMap.Bytes[123], 77);
      // Without a front file the near surfaces are filled instead: a sample pixel of MASTER(2) is
      // white and one of MASTER(1) is black.
      EXPECT_EQ(GetPixel(MASTER(2), 100, 100), RGB(255, 255, 255));
      EXPECT_EQ(GetPixel(MASTER(1), 100, 100), 0u);
    }
    EXPECT_TRUE(GridIs(EnemyMap, waves));
  }
}

TEST_F(StageTest, GridsAreReadStraightFromTheFileFirstIndexFastest) {
  UseMapsOf(0);
  // (i * 7 + i / 256) % 90 makes neighbouring bytes and rows differ, e.g. byte 256 holds 1793 % 90
  // = 83, so a swapped or misplaced index would show.
  std::vector<uint8_t> bytes(65536);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 7 + i / 256) % 90);
  WriteMap("st4b.map", bytes);
  // Byte 3 + 256 * 200 differs only in the front file, so FrontMap(3, 200) reading 106 shows the
  // front grid comes from its own file.
  bytes[3 + 256 * 200] = 106;
  WriteMap("st4a.map", bytes);
  LoadStageMaps(4);
  // Grid(col, row) is byte col + 256 * row: the first index runs fastest.
  EXPECT_EQ(BackMap(5, 0), bytes[5]);
  EXPECT_EQ(BackMap(0, 1), bytes[256]);
  EXPECT_EQ(BackMap(255, 255), bytes[65535]);
  EXPECT_EQ(FrontMap(3, 200), 106);
}

TEST_F(StageTest, AShortFileLeavesTheRestOfTheGridAsItWas) {
  UseMapsOf(0);
  // A 1000-byte file of 11 over a grid prefilled with 0xAB: bytes 0 to 999 take the file and bytes
  // from 1000 on keep the fill.
  WriteMap("st2b.map", std::vector<uint8_t>(1000, 11));
  BackMap = {};
  for (uint8_t& b : BackMap.Bytes) b = 0xAB;
  LoadStageMaps(2);
  EXPECT_EQ(BackMap.Bytes[0], 11);
  EXPECT_EQ(BackMap.Bytes[999], 11);
  EXPECT_EQ(BackMap.Bytes[1000], 0xAB);
  EXPECT_EQ(BackMap.Bytes[65535], 0xAB);
}

TEST_F(StageTest, AMissingMapEndsTheProgramAfterTheMessage) {
  struct Case {
    Integer Area;
    const char* Missing;
  };
  // A missing front file, a back file that area 6 shares with area 9, and the enemy grid each end
  // the load.
  for (const Case& c : {Case{3, "st3a.map"}, Case{6, "st9b.map"}, Case{12, "enemy.map"}}) {
    SCOPED_TRACE(c.Missing);
    UseMapsOf(0);
    std::remove((Folder + "/" + c.Missing).c_str());
    // The log accumulates over the whole test, so counts are taken first and compared by
    // difference.
    const int sounds = CountLogged("event=sound n=3\n");
    const int messages = CountLogged("event=message text=ファイルがありません！終了します。");
    int code = -1;
    try {
      LoadStageMaps(c.Area);
    } catch (const ProgramExit& exit) {
      code = exit.Code;
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(CountLogged("event=sound n=3\n"), sounds + 1);
    EXPECT_EQ(CountLogged("event=message text=ファイルがありません！終了します。"), messages + 1);
  }
  UseMapsOf(0);
  EXPECT_NO_THROW(CheckDataFile("st1b.map"));
}

TEST_F(StageTest, TheFirstPaintDrawsEighteenRowsAndSpawnsNothing) {
  UseMapsOf(0);
  // Back rows 29 to 46 and front rows 225 to 242, columns 0 to 14, are area 4's eighteen starting
  // rows; every other byte is 0.
  std::vector<uint8_t> back(65536, 0), front(65536, 0);
  for (int r = 0; r <= 17; ++r)
    for (int c = 0; c <= 14; ++c) {
      back[c + 256 * (29 + r)] = static_cast<uint8_t>(24 + (r + c) % 6);
      front[c + 256 * (225 + r)] = static_cast<uint8_t>(26 + (r * 3 + c) % 24);
    }
  front[7 + 256 * 230] = 102;  // a marker in the first screenful
  WriteMap("st4b.map", back);
  WriteMap("st4a.map", front);
  LoadStageMaps(4);
  // Tile v is taken from sheet position (32 * (v / 10), 32 * (v % 10)) and must appear at (32 * c,
  // 32 * r) on the MASTER surfaces.
  for (int r = 0; r <= 16; r += 4)
    for (int c = 0; c <= 14; c += 3) {
      SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
      const int b = back[c + 256 * (29 + r)], f = front[c + 256 * (225 + r)];
      EXPECT_TRUE(SameBlock(MASTER(0), 32 * c, 32 * r, HAI(0), 32 * (b / 10), 32 * (b % 10)));
      EXPECT_TRUE(SameBlock(MASTER(1), 32 * c, 32 * r, HAI(1), 32 * (f / 10), 32 * (f % 10)));
      EXPECT_TRUE(SameBlock(MASTER(2), 32 * c, 32 * r, HAI(2), 32 * (f / 10), 32 * (f % 10)));
    }
  // Marker 102 at front row 230 lands on screen row 230 - 225 = 5 and is painted as tile 102
  // itself, sheet position (320, 64), while no enemy is spawned.
  EXPECT_TRUE(SameBlock(MASTER(1), 32 * 7, 32 * 5, HAI(1), 320, 64));
  for (const EnemyRec& e : Enemies) EXPECT_EQ(e.InUse, 0);
}

TEST_F(StageTest, WallStripsStackTheCellsOfTheirTwoSources) {
  struct Case {
    Integer Area, First;
  };
  for (const Case& c : {Case{1, 35}, Case{7, 46}, Case{8, 41}}) {
    SCOPED_TRACE(c.Area);
    LoadStageMaps(c.Area);
    for (Integer strip = 33; strip <= 34; ++strip) {
      ASSERT_EQ(WallImage(strip).Width, 96);
      ASSERT_EQ(WallImage(strip).Height, 480);
      // Strip 33 takes source x 0 and strip 34 source x 48; column k comes from TOKU(First + k)
      // and every cell repeats that 48 by 48 block, e.g. area 1 strip 34 column 1 copies TOKU(36)
      // at x 48.
      const int sx = 48 * (strip - 33);
      for (int i = 0; i < 10; i += 3)
        for (int k = 0; k <= 1; ++k) {
          EXPECT_TRUE(SameBlock(WallImage(strip), 48 * k, 48 * i, TOKU(c.First + k), sx, 0, 48, 48));
          EXPECT_TRUE(SameBlock(WallMask(strip), 48 * k, 48 * i, TOKUM(c.First + k), sx, 0, 48, 48));
        }
    }
  }
}

TEST_F(StageTest, TheHarderVersionPatchesWavesAndMarkers) {
  MapLevel = 2;
  std::set<int> drawn;
  // Step 21 of area 1 gets 51 or 52 at random, so six loads are expected to show both.
  for (int attempt = 0; attempt < 6; ++attempt) {
    LoadStageMaps(1);
    drawn.insert(EnemyMap(1, 21));
    EXPECT_GE(EnemyMap(1, 21), 51);
    EXPECT_LE(EnemyMap(1, 21), 52);
  }
  EXPECT_EQ(drawn.size(), 2u) << "the random codes differ from one attempt to the next";
  struct Step {
    int Step, Code;
  };
  for (Step s : {Step{36, 45}, Step{39, 32}, Step{48, 9}, Step{50, 10}, Step{58, 5}, Step{100, 45}, Step{158, 5}})
    EXPECT_EQ(EnemyMap(1, s.Step), s.Code) << "step " << s.Step;

  LoadStageMaps(4);
  struct Cell {
    int Col, Row, Marker;
  };
  for (Cell c : {Cell{2, 200, 106}, Cell{10, 195, 106}, Cell{6, 190, 106}, Cell{0, 180, 109}, Cell{3, 141, 102},
                 Cell{11, 141, 102}})
    EXPECT_EQ(FrontMap(c.Col, c.Row), c.Marker) << c.Col << ", " << c.Row;
}

TEST_F(StageTest, TheHarderVersionDrawsOnlyForTheRandomCodes) {
  MapLevel = 2;
  // Seeds, loads and records the next draw; the replay below draws the six codes in list order
  // from the same seed, and the seventh draw matching that record shows the load took exactly six
  // draws.
  SeedRandom(21);
  LoadStageMaps(1);
  const Integer next = RandomInt(0, 32767);
  // Area 1's six random codes, drawn in list order; its fixed codes take nothing from the generator.
  struct Draw {
    int Step, Lo, Hi;
  };
  SeedRandom(21);
  for (Draw d : {Draw{21, 51, 52}, Draw{26, 55, 56}, Draw{29, 51, 52}, Draw{75, 51, 52}, Draw{84, 51, 52},
                 Draw{92, 51, 52}})
    EXPECT_EQ(EnemyMap(1, d.Step), RandomInt(static_cast<Integer>(d.Lo), static_cast<Integer>(d.Hi)))
        << "step " << d.Step;
  EXPECT_EQ(RandomInt(0, 32767), next);
}

// Each area's list: 12 to 50 assignments, and every marker lands where the scenery already shows
// the tile the marker is drawn as, so the patch adds an object without cutting the scenery.
TEST_F(StageTest, EveryHarderListIsInBoundsAndItsMarkersFitTheScenery) {
  // The tile each patched marker is drawn as in its area.
  auto drawnAs = [](int area, int marker) {
    // E.g. in area 6 marker 103 sits on tile 82, markers 100 and 107 up on 52 and the rest on 50;
    // markers of other areas sit on tile 0.
    switch (area) {
      case 6: return marker == 100 || marker >= 107 ? 52 : marker == 103 ? 82 : 50;
      case 10: return marker == 103 || marker == 104 ? 82 : marker == 105 || marker == 106 ? 5 : 0;
      default: return 0;
    }
  };
  for (Integer area = 1; area <= 10; ++area) {
    SCOPED_TRACE(area);
    MapLevel = 1;
    LoadStageMaps(area);
    const MapGrid front = FrontMap;
    const MapGrid waves = EnemyMap;
    MapLevel = 2;
    LoadStageMaps(area);
    int assignments = 0;
    // EnemyMap's first index is the area, so every other area's column must match the normal load
    // and this area's changed steps must lie in 1 to 160.
    for (int step = 0; step <= 255; ++step) {
      for (int other = 0; other <= 255; ++other)
        if (other != area) {
          ASSERT_EQ(EnemyMap(other, step), waves(other, step));
        }
      if (EnemyMap(area, step) != waves(area, step)) {
        ++assignments;
        EXPECT_GE(step, 1);
        EXPECT_LE(step, 160);
      }
    }
    // A changed front cell must hold a marker of 100 or more over the tile drawnAs gives; index i
    // is column i % 256, row i / 256.
    for (int i = 0; i < MapGrid::Size; ++i) {
      if (FrontMap.Bytes[i] == front.Bytes[i]) continue;
      ++assignments;
      EXPECT_GE(FrontMap.Bytes[i], 100);
      EXPECT_EQ(front.Bytes[i], drawnAs(area, FrontMap.Bytes[i])) << "cell " << i % 256 << ", " << i / 256;
    }
    // Wave and front changes are counted together.
    EXPECT_GE(assignments, 12);
    EXPECT_LE(assignments, 50);
  }
}
