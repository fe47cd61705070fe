// Every area flown over its whole clock with the built maps: each row the layers paint is a row
// the map gives, and wherever the scroller jumps (a loop, a change of column, a jump at a frame
// event) the join is one the map's source declares, which the map compiler has checked for seams.
#include <fstream>
#include <regex>
#include <set>
#include <tuple>

#include "game/state.h"
#include "platform/pictures.h"
#include "stage_test.h"
#include "stages/maps.h"
#include "stages/scroll.h"
#include "stages/state.h"

namespace {

struct Journey {
  Integer Area;
  const char* Back;
  const char* Front;   // nullptr: no front layer
  Integer Boss, Boss2;  // frames at which a boss holds the clock (0: none)
  Integer End;         // the last frame flown
};

const Journey Journeys[] = {
    {1, "st1b", nullptr, 5000, 0, 5400},   {2, "st2b", nullptr, 5000, 0, 5400},
    {3, "st3b", "st3a", 5000, 0, 5400},     {4, "st4b", "st4a", 5000, 0, 5400},
    {5, "st5b", "st5a", 5000, 0, 5400},     {6, "st9b", "st6a", 0, 0, 5400},
    {7, "st7b", nullptr, 5000, 0, 5400},    {8, "st8b", "st8a", 5000, 0, 5400},
    {9, "st9b", "st9a", 5440, 0, 6900},     {10, "st10b", "st10a", 5130, 5530, 5900},
    {12, "st5b", nullptr, 0, 0, 6000},      {13, "st4b", nullptr, 0, 0, 6000},
    {14, "st3b", nullptr, 0, 0, 6000},      {15, "st2b", nullptr, 0, 0, 6000},
};

using Place = std::pair<int, int>;  // (column, row)
using Join = std::pair<Place, Place>;

// The "join ROW[..LAST][@COL] -> ROW[@COL]" lines of a map source.
std::set<Join> DeclaredJoins(const std::string& map) {
  std::set<Join> joins;
  std::ifstream in(std::string(VELTRA_SOURCE_DIR) + "/assets/maps/" + map + ".map.txt");
  const std::regex line(R"(join (\d+)(?:\.\.(\d+))?(?:@(\d+))? -> (\d+)(?:@(\d+))?\s*)");
  std::string text;
  std::smatch m;
  while (std::getline(in, text)) {
    if (!std::regex_match(text, m, line)) continue;
    const int first = std::stoi(m[1]), last = m[2].matched ? std::stoi(m[2]) : first;
    const int col = m[3].matched ? std::stoi(m[3]) : 0, toCol = m[5].matched ? std::stoi(m[5]) : 0;
    for (int row = first; row <= last; ++row) joins.insert({{col, row}, {toCol, std::stoi(m[4])}});
  }
  return joins;
}

struct LayerWatch {
  const MapGrid* Grid;
  int Limit;  // tiles 0..Limit-1 exist
  std::set<Join> Joins;
  Place Last;
  std::set<Join> Seen;
};

}  // namespace

TEST_F(StageTest, EveryAreaPaintsOnlyGivenRowsAndJumpsOnlyAtDeclaredJoins) {
  for (const Journey& j : Journeys) {
    for (int hold : {1, 777}) {
      if (hold > 1 && j.Boss == 0 && j.Area != 6) continue;
      SCOPED_TRACE(testing::Message() << "area " << j.Area << ", bosses holding the clock " << hold << " frames");
      MapLevel = 1;
      AreaId = j.Area;
      LoadStageMaps(j.Area);
      // tile v is the cell at column v / 10, row v % 10 of its sheet
      const int backTiles = HAI(0).Width / 32 * 10, frontTiles = HAI(1).Width / 32 * 10;
      ASSERT_GT(backTiles, 0) << "pictures not built";
      LayerWatch layers[2] = {{&BackMap, backTiles, DeclaredJoins(j.Back), {LayerCol(0), LayerRow(0)}, {}},
                              {&FrontMap, frontTiles, j.Front ? DeclaredJoins(j.Front) : std::set<Join>{},
                               {LayerCol(1), LayerRow(1)}, {}}};
      const int layerCount = j.Front ? 2 : 1;
      for (int i = 0; i < layerCount; ++i)
        for (int r = 0; r <= 17; ++r)
          for (int c = 0; c <= 14; ++c)
            ASSERT_LT((*layers[i].Grid)(LayerCol(i) + c, LayerRow(i) + r), layers[i].Limit)
                << "first paint, layer " << i << " row " << LayerRow(i) + r;

      int held = 0;
      bool boss1 = false, boss2 = false, burrower = false;
      for (AreaFrame = -150; AreaFrame <= j.End;) {
        const Integer offsets[2] = {LayerOffset(0), LayerOffset(1)};
        ScrollBackground(j.Area);
        for (int i = 0; i < layerCount; ++i) {
          if (LayerOffset(i) != 32 || offsets[i] == 32) continue;
          LayerWatch& w = layers[i];
          const Place now{LayerCol(i), LayerRow(i)};
          for (int c = 0; c <= 14; ++c)
            ASSERT_LT((*w.Grid)(now.first + c, now.second), w.Limit)
                << "layer " << i << " paints row " << now.second << "@" << now.first << " at frame " << AreaFrame;
          const bool natural = now.first == w.Last.first && now.second == w.Last.second - 1;
          if (!natural) {
            const Join join{w.Last, now};
            w.Seen.insert(join);
            EXPECT_TRUE(w.Joins.count(join))
                << "layer " << i << " jumps from row " << w.Last.second << "@" << w.Last.first << " to "
                << now.second << "@" << now.first << " at frame " << AreaFrame << ", a join its map does not declare";
          }
          w.Last = now;
        }
        // the clock, and the bosses that hold it
        if (held > 0) {
          --held;
          continue;
        }
        AreaFrame += 1;
        if (j.Boss && AreaFrame == j.Boss && !boss1) {
          boss1 = true;
          AreaFrame = j.Boss + 1;
          held = hold;
          if (j.Area == 7) LayerSpeed(0) = 0;
        } else if (j.Boss2 && AreaFrame == j.Boss2 && !boss2) {
          boss2 = true;
          AreaFrame = j.Boss2 + 1;
          held = hold;
        } else if (j.Area == 6 && AreaFrame > 2850 && LayerSpeed(1) == 0 && !burrower) {
          burrower = true;  // the burrower holds the clock once the bases stop
          held = hold;
        }
      }
      for (int i = 0; i < layerCount; ++i)
        EXPECT_FALSE(layers[i].Seen.empty() && !layers[i].Joins.empty()) << "layer " << i << " never jumped";
    }
  }
}
