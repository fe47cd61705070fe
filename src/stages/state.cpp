#include "stages/state.h"

#include "platform/dump.h"

Integer AreaId;
SpecArray<Integer, 0, 6> AreaOrder;
Integer CourseSlot;
Integer AreaFrame;
SpecArray<std::string, 0, 27> AreaText;
SpecArray<Integer, 0, 27> AreaTitleX;

namespace {
struct AreaLabel {
  const char* Title;
  const char* Name;
  Integer CardX;  // x of the title card
};
const AreaLabel AreaLabels[] = {
    {"AREA A", "BURNING FIELD", 50},   {"AREA B", "OUTER SPACE", 60},     {"AREA C", "HIGH SPEED SPACE", 5},
    {"AREA D", "ASTEROID", 115},       {"AREA E", "EARTH", 150},          {"AREA F", "MOON", 150},
    {"AREA G", "BATTLE ARENA", 55},    {"FINAL", "DARK HOLE", 100},       {"FINAL", "CONTROL CENTER", 15},
    {"FINAL", "AIR FORTRESS", 65},
};
}  // namespace

void SetAreaTexts() {
  for (int id = 1; id <= 10; ++id) {
    AreaText(id) = AreaLabels[id - 1].Title;
    AreaText(id + 16) = AreaLabels[id - 1].Name;
    AreaTitleX(id + 16) = AreaLabels[id - 1].CardX;
    AreaTitleX(id) = id <= 7 ? 165 : 175;
  }
}

void SetStartupCourse() {
  const Integer order[] = {0, 4, 6, 3, 2, 7, 9};
  for (int i = 0; i <= 6; ++i) AreaOrder(i) = order[i];
  CourseSlot = 6;
  AreaId = 9;
}

void ResetStageState() {
  AreaId = 0;
  AreaOrder = {};
  CourseSlot = 0;
  AreaFrame = 0;
  AreaText.Fill("");
  AreaTitleX = {};
}

void DumpStageState(StateDump& d) {
  d.Field("AreaId", AreaId);
  d.Array("AreaOrder", AreaOrder);
  d.Field("CourseSlot", CourseSlot);
  d.Field("AreaFrame", AreaFrame);
  d.Array("AreaText", AreaText);
}
