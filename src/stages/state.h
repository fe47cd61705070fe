// Area and course state.
#pragma once
#include <cstdint>
#include <string>

#include "core/numeric.h"
#include "platform/surface.h"

class StateDump;

extern Integer AreaId;
extern SpecArray<Integer, 0, 6> AreaOrder;  // area id of each course slot
extern Integer CourseSlot;
// Course definitions: (j, c) is the area of slot j of course c (0 A, 1 B, 2 C); column 5 is the
// course select's scratch column, and the area select lays its grid of areas in it as (x, y).
extern SpecArray2<double, 0, 64, 0, 5> CourseData;
extern Integer AreaFrame;                       // the area clock
extern SpecArray<std::string, 0, 27> AreaText;  // titles at the area id, names at id + 16
extern SpecArray<Integer, 0, 27> AreaTitleX;

// A 256 x 256 byte grid read straight from a map file: element (i, j) is byte i + 256 * j, so the
// first index varies fastest.
struct MapGrid {
  static constexpr int Size = 256 * 256;
  uint8_t Bytes[Size]{};

  uint8_t& operator()(long i, long j) {
    if (i < 0 || i > 255) IndexOutOfRange("map column", i, 0, 255);
    if (j < 0 || j > 255) IndexOutOfRange("map row", j, 0, 255);
    return Bytes[i + 256 * j];
  }
  uint8_t operator()(long i, long j) const { return const_cast<MapGrid&>(*this)(i, j); }
};

extern MapGrid BackMap;   // (column, row): back-layer tile 0..89
extern MapGrid FrontMap;  // (column, row): front-layer tile 0..99 or spawn marker 100..109
extern MapGrid EnemyMap;  // (area id, AreaFrame / 30): wave code

// The scroll layers: element 0 the back layer, 1 the front layer; 2 and 3 are the wall strips and
// the per-area counters.
extern SpecArray<Integer, 0, 3> LayerCol;     // map column at the left screen edge
extern SpecArray<Integer, 0, 3> LayerRow;     // map row painted at the top of the canvas
extern SpecArray<Integer, 0, 3> LayerOffset;  // sub-tile scroll offset 0..32
extern SpecArray<Integer, 0, 3> LayerSpeed;   // pixels per frame

extern Integer MapLevel;  // 2: the area's harder version (patched waves and markers)

// The wall strips TOKU(33) (left) and TOKU(34) (right), 96 x 480 each: two 48-pixel columns, one
// per animation picture, rebuilt from the area's wall sources.
extern SpecArray<Surface, 33, 34> WallImage;
extern SpecArray<Surface, 33, 34> WallMask;

// Area titles and names, and the start-up course (the main window's load and the start-up data).
void SetAreaTexts();
void SetStartupCourse();

void ResetStageState();
void DumpStageState(StateDump& dump);
