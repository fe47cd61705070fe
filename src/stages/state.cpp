/*
 * Keeps the area and course globals that the selects, the timeline and the scroll share. It fills
 * the area titles, names and card positions, and sets the start-up course. It zeroes every global,
 * and writes them to a state dump, with each map grid as one hex string. SetAreaTexts and
 * SetStartupCourse only write their own arrays; ResetStageState clears those arrays too, so it
 * must run before them.
 */
#include "stages/state.h"

#include "platform/dump.h"

Integer AreaId;
SpecArray<Integer, 0, 6> AreaOrder;
Integer CourseSlot;
SpecArray2<double, 0, 64, 0, 5> CourseData;
Integer AreaFrame;
SpecArray<std::string, 0, 27> AreaText;
SpecArray<Integer, 0, 27> AreaTitleX;
MapGrid BackMap;
MapGrid FrontMap;
MapGrid EnemyMap;
SpecArray<Integer, 0, 3> LayerCol;
SpecArray<Integer, 0, 3> LayerRow;
SpecArray<Integer, 0, 3> LayerOffset;
SpecArray<Integer, 0, 3> LayerSpeed;
Integer MapLevel;
SpecArray<Surface, 33, 34> WallImage;
SpecArray<Surface, 33, 34> WallMask;

namespace {
struct AreaLabel {
  const char* Title;
  const char* Name;
  Integer CardX;  // x of the title card
};
// Indexed by area id − 1: SetAreaTexts reads entries 0..9 for areas 1..10.
const AreaLabel AreaLabels[] = {
    {"AREA A", "BURNING FIELD", 50},   {"AREA B", "OUTER SPACE", 60},     {"AREA C", "HIGH SPEED SPACE", 5},
    {"AREA D", "ASTEROID", 115},       {"AREA E", "EARTH", 150},          {"AREA F", "MOON", 150},
    {"AREA G", "BATTLE ARENA", 55},    {"FINAL", "DARK HOLE", 100},       {"FINAL", "CONTROL CENTER", 15},
    {"FINAL", "AIR FORTRESS", 65},
};

// A grid as one string of two hex digits per byte, in file order.
std::string HexBytes(const MapGrid& grid) {
  static const char Digits[] = "0123456789abcdef";
  std::string text(2 * MapGrid::Size, '0');
  for (int i = 0; i < MapGrid::Size; ++i) {
    // The high nibble comes first, so byte 171 (10·16 + 11) becomes "ab" and every byte takes
    // exactly two characters.
    text[2 * i] = Digits[grid.Bytes[i] >> 4];
    text[2 * i + 1] = Digits[grid.Bytes[i] & 15];
  }
  return text;
}
}  // namespace

void SetAreaTexts() {
  // Area 10's name lands at 26, which is still inside AreaText's 0..27.
  for (int id = 1; id <= 10; ++id) {
    AreaText(id) = AreaLabels[id - 1].Title;
    AreaText(id + 16) = AreaLabels[id - 1].Name;
    AreaTitleX(id + 16) = AreaLabels[id - 1].CardX;
    // The short titles sit at x 165 for areas 1..7 and at 175 for the three FINAL areas.
    AreaTitleX(id) = id <= 7 ? 165 : 175;
  }
}

void SetStartupCourse() {
  // Slot 0 holds no area; CourseSlot 6 with AreaId 9 agrees with order[6], the area the start-up
  // course is in.
  const Integer order[] = {0, 4, 6, 3, 2, 7, 9};
  for (int i = 0; i <= 6; ++i) AreaOrder(i) = order[i];
  CourseSlot = 6;
  AreaId = 9;
}

void ResetStageState() {
  AreaId = 0;
  AreaOrder = {};
  CourseSlot = 0;
  CourseData = {};
  AreaFrame = 0;
  AreaText.Fill("");
  AreaTitleX = {};
  BackMap = {};
  FrontMap = {};
  EnemyMap = {};
  LayerCol = {};
  LayerRow = {};
  LayerOffset = {};
  LayerSpeed = {};
  MapLevel = 0;
  WallImage = {};
  WallMask = {};
}

void DumpStageState(StateDump& d) {
  d.Field("AreaId", AreaId);
  d.Array("AreaOrder", AreaOrder);
  d.Field("CourseSlot", CourseSlot);
  // The slots 0..6 the selects write, one row per course column.
  d.Rows("CourseData", 6, 7, [](int c, int j) { return CourseData(j, c); });
  d.Field("AreaFrame", AreaFrame);
  d.Array("AreaText", AreaText);
  d.Array("AreaTitleX", AreaTitleX);
  d.Field("BackMap", HexBytes(BackMap));
  d.Field("FrontMap", HexBytes(FrontMap));
  d.Field("EnemyMap", HexBytes(EnemyMap));
  d.Array("LayerCol", LayerCol);
  d.Array("LayerRow", LayerRow);
  d.Array("LayerOffset", LayerOffset);
  d.Array("LayerSpeed", LayerSpeed);
  d.Field("MapLevel", MapLevel);
}
