#include "stages/maps.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/random.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "stages/state.h"

namespace {

// What an area (or screen background) loads and where its layers start. Values not given stay at
// the reset of step 2: columns 0, offsets 32 for layers 0 and 1, everything else 0.
struct AreaSetup {
  Integer Area;
  const char* BackFile;
  Integer BackSpeed;
  Integer BackRow;
  const char* FrontFile;  // nullptr: no front layer
  Integer FrontRow;
  Integer FrontCol;
  Integer WallSource;  // first of the two wall source sheets (TOKU), 0 for none
  bool WallsAfterMaps;
  Integer WallOffset;  // LayerOffset(2)
  Integer WallStep;    // LayerSpeed(2)
  Integer BackOffset;  // LayerOffset(0)
  bool DeadlyTerrain;
};

const AreaSetup AreaSetups[] = {
    {1, "st1b.map", 3, 30, nullptr, 0, 0, 35, false, -500, 0, 32, false},
    {2, "st2b.map", 1, 90, nullptr, 0, 0, 0, false, 0, 0, 32, false},
    {3, "st3b.map", 1, 100, "st3a.map", 225, 15, 0, false, 0, 0, 32, true},
    {4, "st4b.map", 1, 29, "st4a.map", 225, 0, 0, false, 0, 0, 32, true},
    {5, "st5b.map", 16, 105, "st5a.map", 225, 0, 0, false, 0, 0, 32, false},
    {6, "st9b.map", 16, 120, "st6a.map", 230, 0, 0, false, 0, 0, 32, false},
    {7, "st7b.map", 1, 1, nullptr, 0, 0, 46, false, 0, 1, 0, false},
    {8, "st8b.map", 16, 105, "st8a.map", 210, 0, 41, true, -500, 0, 32, false},
    {9, "st9b.map", 16, 120, "st9a.map", 225, 0, 0, false, 0, 0, 32, true},
    {10, "st10b.map", 16, 186, "st10a.map", 210, 15, 0, false, 0, 0, 32, false},
    {12, "st5b.map", 16, 105, nullptr, 0, 0, 0, false, 0, 0, 32, false},
    {13, "st4b.map", 1, 15, nullptr, 0, 0, 0, false, 0, 0, 32, false},
    {14, "st3b.map", 12, 18, nullptr, 0, 0, 0, false, 0, 0, 32, false},
    {15, "st2b.map", 1, 90, nullptr, 0, 0, 0, false, 0, 0, 32, false},
};

// The harder version. A wave patch gives step `Step` of the area's column of the wave table the
// code Lo when Lo = Hi, else RandomInt(Lo, Hi): only the codes drawn at random take a value from
// the generator, so a seeded run draws the same sequence whatever the fixed codes are. A marker
// patch writes `Marker` into the front-map cells (Col..ColTo, Row).
struct WavePatch {
  Integer Area;
  Integer Step;
  Integer Lo, Hi;
};

struct MarkerPatch {
  Integer Area;
  Integer Col, ColTo;
  Integer Row;
  Integer Marker;
};

const WavePatch WavePatches[] = {
    // area 1
    {1, 21, 51, 52}, {1, 26, 55, 56}, {1, 29, 51, 52}, {1, 36, 45, 45}, {1, 39, 32, 32},
    {1, 40, 33, 33}, {1, 43, 33, 33}, {1, 46, 32, 32}, {1, 48, 9, 9},   {1, 50, 10, 10},
    {1, 58, 5, 5},   {1, 75, 51, 52}, {1, 84, 51, 52}, {1, 92, 51, 52}, {1, 100, 45, 45},
    {1, 115, 4, 4},  {1, 119, 5, 5},  {1, 123, 4, 4},  {1, 134, 4, 4},  {1, 140, 5, 5},
    {1, 146, 4, 4},  {1, 152, 5, 5},  {1, 158, 5, 5},
    // area 2
    {2, 12, 20, 20}, {2, 18, 21, 21}, {2, 25, 14, 15}, {2, 33, 45, 45}, {2, 41, 22, 22}, {2, 47, 40, 41},
    {2, 55, 23, 23}, {2, 70, 46, 46}, {2, 78, 51, 52}, {2, 86, 24, 24}, {2, 94, 47, 47}, {2, 102, 14, 15},
    {2, 110, 49, 49}, {2, 118, 20, 20}, {2, 126, 60, 60}, {2, 134, 42, 43}, {2, 142, 21, 21},
    {2, 150, 45, 45},
    // area 3
    {3, 15, 25, 25}, {3, 24, 26, 26}, {3, 31, 28, 29}, {3, 45, 25, 25}, {3, 72, 26, 26}, {3, 80, 40, 41},
    {3, 98, 42, 42}, {3, 112, 43, 43}, {3, 125, 59, 59}, {3, 139, 55, 56},
    // area 4
    {4, 20, 46, 46}, {4, 34, 14, 15}, {4, 48, 44, 44}, {4, 72, 59, 59}, {4, 88, 27, 27}, {4, 104, 45, 45},
    {4, 120, 48, 48}, {4, 136, 51, 52}, {4, 148, 47, 47}, {4, 156, 60, 60},
    // area 5
    {5, 10, 30, 30}, {5, 17, 31, 31}, {5, 26, 32, 33}, {5, 35, 34, 34}, {5, 44, 35, 35}, {5, 52, 36, 37},
    {5, 75, 38, 38}, {5, 83, 39, 39}, {5, 91, 49, 49}, {5, 99, 4, 5}, {5, 107, 45, 45}, {5, 115, 30, 31},
    {5, 128, 50, 50}, {5, 139, 47, 47}, {5, 150, 12, 13},
    // area 6
    {6, 14, 18, 18}, {6, 22, 6, 8}, {6, 30, 19, 19}, {6, 40, 46, 46}, {6, 50, 6, 8}, {6, 78, 18, 18},
    {6, 90, 59, 59}, {6, 104, 9, 11}, {6, 120, 49, 49}, {6, 140, 60, 60},
    // area 7
    {7, 20, 24, 24}, {7, 28, 51, 56}, {7, 40, 49, 49}, {7, 52, 20, 23}, {7, 76, 45, 45}, {7, 88, 51, 56},
    {7, 100, 47, 47}, {7, 112, 20, 23}, {7, 124, 60, 60}, {7, 136, 49, 49}, {7, 148, 55, 56},
    {7, 156, 24, 24},
    // area 8
    {8, 8, 25, 25}, {8, 16, 26, 26}, {8, 24, 14, 14}, {8, 40, 28, 28}, {8, 48, 29, 29}, {8, 60, 42, 42},
    {8, 75, 43, 43}, {8, 90, 50, 50}, {8, 110, 30, 30}, {8, 125, 31, 31}, {8, 140, 14, 15}, {8, 155, 27, 27},
    // area 9
    {9, 10, 25, 25}, {9, 20, 14, 15}, {9, 45, 45, 45}, {9, 70, 47, 47}, {9, 85, 6, 8}, {9, 100, 18, 18},
    {9, 115, 46, 46}, {9, 130, 9, 11}, {9, 145, 60, 60}, {9, 158, 49, 49},
    // area 10
    {10, 12, 30, 30}, {10, 20, 34, 35}, {10, 45, 49, 49}, {10, 60, 31, 31}, {10, 80, 36, 37},
    {10, 95, 46, 46}, {10, 110, 38, 39}, {10, 125, 47, 47}, {10, 140, 60, 60}, {10, 155, 4, 5},
};

const MarkerPatch MarkerPatches[] = {
    // area 3: turrets beside the barriers, mines in the lane, a power-up
    {3, 21, 21, 124, 101}, {3, 20, 20, 148, 100}, {3, 22, 22, 133, 105}, {3, 4, 4, 122, 100},
    {3, 6, 6, 72, 100}, {3, 9, 9, 64, 101}, {3, 26, 26, 66, 104}, {3, 37, 37, 48, 109},
    // area 4
    {4, 2, 2, 200, 106}, {4, 10, 10, 195, 106}, {4, 6, 6, 190, 106},
    {4, 0, 0, 180, 109}, {4, 3, 3, 141, 102}, {4, 11, 11, 141, 102},
    // area 6: more drifting guns on the bases' decks
    {6, 6, 6, 87, 101}, {6, 10, 10, 87, 102}, {6, 3, 3, 107, 102}, {6, 5, 5, 105, 101},
    {6, 10, 10, 161, 101}, {6, 1, 1, 162, 102},
    // area 8: two rows of rollers
    {8, 4, 7, 120, 100}, {8, 8, 11, 75, 100},
    // area 9: a battery of turrets, a wall bouncer, and rows of mines on the way out
    {9, 2, 4, 96, 104}, {9, 7, 7, 62, 108}, {9, 34, 36, 150, 105}, {9, 22, 25, 180, 104},
    // area 10: rows of darts between the decks, more hatches and drifting guns
    {10, 2, 5, 143, 107}, {10, 10, 13, 119, 107}, {10, 7, 7, 115, 105}, {10, 6, 6, 157, 106},
    {10, 3, 3, 116, 103}, {10, 6, 6, 155, 104},
};

const AreaSetup* FindSetup(Integer area) {
  for (const AreaSetup& s : AreaSetups)
    if (s.Area == area) return &s;
  return nullptr;
}

// Reads a map file straight into a grid; a short file leaves the rest of the grid as it was.
void LoadGrid(const char* name, MapGrid& grid) {
  CheckDataFile(name);
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(DataFile(name), bytes, MapGrid::Size)) return;
  std::memcpy(grid.Bytes, bytes.data(), bytes.size());
}

// The two 96 x 480 wall strips: for i = 0..10 the left and right 48 x 48 cells of the two source
// sheets, one source per strip column.
void BuildWallStrips(Integer first) {
  for (Integer target = 33; target <= 34; ++target) {
    CreateSurface(WallImage(target), 96, 480);
    CreateSurface(WallMask(target), 96, 480, RGB(255, 255, 255));
  }
  for (Integer k = 0; k <= 1; ++k) {
    const Surface& image = TOKU(first + k);
    const Surface& mask = TOKUM(first + k);
    for (int i = 0; i <= 10; ++i) {
      for (Integer target = 33; target <= 34; ++target) {
        const double sx = 48 * (target - 33);
        BitBlt(WallImage(target), 48 * k, 48 * i, 48, 48, image, sx, 0, SRCCOPY);
        BitBlt(WallMask(target), 48 * k, 48 * i, 48, 48, mask, sx, 0, SRCCOPY);
      }
    }
  }
}

void PaintBackLayer() {
  for (int r = 0; r <= 17; ++r)
    for (int c = 0; c <= 14; ++c) {
      const int v = BackMap(LayerCol(0) + c, LayerRow(0) + r);
      BitBlt(MASTER(0), 32 * c, 32 * r, 32, 32, HAI(0), 32 * (v / 10), 32 * (v % 10), SRCCOPY);
    }
}

// Marker cells are painted as they are: spawning happens only for rows that scroll in later.
void PaintFrontLayer() {
  FillBox(MASTER(2), 0, 0, 480, 480, RGB(255, 255, 255));
  for (int r = 0; r <= 17; ++r)
    for (int c = 0; c <= 14; ++c) {
      const int v = FrontMap(LayerCol(1) + c, LayerRow(1) + r);
      BitBlt(MASTER(1), 32 * c, 32 * r, 32, 32, HAI(1), 32 * (v / 10), 32 * (v % 10), SRCCOPY);
      BitBlt(MASTER(2), 32 * c, 32 * r, 32, 32, HAI(2), 32 * (v / 10), 32 * (v % 10), SRCCOPY);
    }
}

void ApplyHarderVersion(Integer area) {
  for (const WavePatch& p : WavePatches)
    if (p.Area == area) EnemyMap(area, p.Step) = static_cast<uint8_t>(p.Lo == p.Hi ? p.Lo : RandomInt(p.Lo, p.Hi));
  for (const MarkerPatch& p : MarkerPatches)
    if (p.Area == area)
      for (Integer c = p.Col; c <= p.ColTo; ++c) FrontMap(c, p.Row) = static_cast<uint8_t>(p.Marker);
}

}  // namespace

void CheckDataFile(const std::string& relativeName) {
  if (FileExists(DataFile(relativeName))) return;
  PlaySoundEffect(3);
  ShowMessageBox("エラ－", "ファイルがありません！終了します。");
  throw ProgramExit{1};
}

void LoadStageMaps(Integer areaId) {
  for (Integer i = 0; i <= 2; ++i) ClearSurface(MASTER(i));
  LayerCol = {};
  LayerRow = {};
  LayerOffset = {};
  LayerSpeed = {};
  LayerOffset(0) = LayerOffset(1) = 32;
  TerrainArea = 0;

  if (const AreaSetup* s = FindSetup(areaId)) {
    if (s->WallSource != 0 && !s->WallsAfterMaps) BuildWallStrips(s->WallSource);
    LayerSpeed(0) = s->BackSpeed;
    LayerRow(0) = s->BackRow;
    LayerOffset(0) = s->BackOffset;
    LayerOffset(2) = s->WallOffset;
    LayerSpeed(2) = s->WallStep;
    if (s->DeadlyTerrain) TerrainArea = -1;
    LoadGrid(s->BackFile, BackMap);
    PaintBackLayer();
    if (s->FrontFile) {
      LayerRow(1) = s->FrontRow;
      LayerCol(1) = s->FrontCol;
      LoadGrid(s->FrontFile, FrontMap);
      PaintFrontLayer();
    }
    if (s->WallSource != 0 && s->WallsAfterMaps) BuildWallStrips(s->WallSource);
  }

  LoadGrid("enemy.map", EnemyMap);
  if (MapLevel == 2) ApplyHarderVersion(areaId);
}
