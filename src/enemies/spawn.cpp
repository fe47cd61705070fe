/*
 * Brings a new enemy into a free slot of Enemies with everything it starts with. SpawnEnemy resets
 * the slot to common values. When KindTable has a row covering the kind, it copies the row's look,
 * strength, score, insets and flags, then applies per-area variants, places the enemy by the row's
 * Enter rule and derives the far hit edges. It then lets the kind's family Start the enemy and may
 * swap in the kind whose behaviour it follows. Member means an index into the points, a map
 * column, the launcher's slot or a formation member, depending on the rule.
 */
#include "enemies/spawn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "enemies/bosses.h"
#include "enemies/families.h"
#include "enemies/moves.h"
#include "enemies/pool.h"
#include "enemies/state.h"
#include "core/geometry.h"
#include "game/pools.h"
#include "core/random.h"
#include "game/state.h"
#include "stages/state.h"

namespace {

// Flags an enemy is born with; everything else has the common start values.
enum : uint16_t {
  Int = 1,    // intangible: shots and the ship pass through it
  NC = 2,     // touching it does not hurt the ship
  NT = 4,     // homing weapons cannot lock on to it
  ND = 8,     // shots do not hurt it
  NS = 16,    // no revenge shot
  AB = 32,    // an area boss
  Wide = 64,  // the hit box reaches one pixel further right and down
};

// A start point and velocity; Row, when not -1, is the sheet row shown when entering there.
struct Point {
  double X, Y, VX, VY;
  // A value of -1 keeps the row that the table or the variants chose, because Enters sets FrameRow
  // only for 0 and up.
  Integer Row = -1;
};

// How Place positions a new enemy; the meaning of Member depends on the rule.
enum class Enter {
  ByMember,   // one of the points by Member; members past the last take the last
  ByKind,     // one of the points by the kind's place in its row
  Map,        // just above map column Member, riding the front layer; velocity from the points by kind
  Launched,   // centred on the launching enemy Enemies(Member); velocity from the first point
  Formation,  // the formation cell of Member
  Placed,     // its boss places it every frame
  Own,        // the kind's own rule (PlaceOwn)
};

// One row of KindTable, covering kinds First..Last inclusive. Every kind in that range shares the
// row.
struct KindRec {
  Integer First, Last;
  Integer Sheet, Area8Sheet;  // Area8Sheet: the final area of course A draws it from another sheet (0: same)
  Integer Width, Height;
  Integer HitPoints, Score;
  // Hit box insets from the left and top; SpawnEnemy derives the right and bottom edges from them
  // and the size. For example, 32 wide with inset 5 and not Wide gives a right edge of 32 - 6 =
  // 26.
  double InsetLeft, InsetTop;
  // Bits of the enum above; each bit that is set turns one of SpawnEnemy's defaults on or off.
  uint16_t Flags;
  // Draw depth. SortDrawOrder puts lower values earlier in EnemyOrder, so those enemies are drawn
  // first.
  Integer Depth;
  // Chooses DamageEnemy's ending: 0 frees the slot, 1 is the area-boss death as kind 500, 2 is the
  // large-enemy death as kind 505.
  Integer DeathMode;
  Integer FrameCol, FrameRow;
  Enter How;
  // Start points or velocities. The list is empty for rules that do not read it, and the Map rule
  // then leaves the velocity at 0.
  std::vector<Point> Points;
};

using E = Enter;

// Every kind an enemy can be born as.
// clang-format off
const std::vector<KindRec> KindTable = {
//  kinds      sheet a8  size       HP    score insets  flags            depth DM col row entry
  {1, 1,       44, 0,   32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{224, -32, 0, 0}}},
  {2, 3,       38, 0,   32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{224, -32, 0, 0}}},
  {4, 4,       4,  0,   48, 48,     8,    30,   5, 5,   Wide,            15, 0, 0, 0, E::Own, {}},
  {5, 5,       1,  0,   64, 24,     25,   40,   5, 5,   Wide,            15, 0, 0, 0, E::Own, {}},
  {6, 8,       21, 0,   32, 32,     11,   30,   5, 5,   0,               15, 0, 0, 0, E::ByKind, {{224, -40, 0, 4}, {64, -40, 0, 4}, {384, -40, 0, 4}}},
  {9, 11,      4,  0,   48, 48,     8,    30,   5, 5,   Wide,            15, 0, 0, 0, E::Own, {}},
  {12, 13,     1,  0,   64, 24,     25,   40,   5, 5,   Wide,            15, 0, 0, 0, E::Own, {}},
  {14, 15,     35, 14,  32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{224, -40, 0, 4}}},
  {16, 17,     9,  0,   32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 0, E::Own, {}},
  {18, 18,     59, 0,   32, 32,     11,   40,   5, 5,   0,               15, 0, 0, 0, E::Own, {}},
  {19, 19,     43, 0,   32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{0, -32, 0, 3}, {448, -32, 0, 3}}},
  {20, 24,     26, 0,   32, 32,     1,    10,   5, 5,   Int,             15, 0, 4, 0, E::Formation, {}},
  {25, 25,     37, 3,   32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{96, -32, 0, 15}, {352, -32, 0, 15}}},
  {26, 26,     59, 14,  32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 1, E::ByMember, {{224, -32, 0, 15}, {320, -32, 0, 15}, {128, -32, 0, 15}, {416, -32, 0, 15}, {32, -32, 0, 15}}},
  {27, 27,     9,  14,  32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 0, E::Own, {}},
  {28, 29,     44, 3,   32, 32,     1,    10,   5, 5,   Int,             15, 0, 0, 0, E::ByKind, {{32, 480, 0, 0}, {416, 480, 0, 0}}},
  {30, 39,     36, 3,   32, 32,     1,    10,   5, 5,   Int,             15, 0, 0, 0, E::ByKind, {{64, -32, 0, 0}, {384, -32, 0, 0}, {32, 480, 0, 0}, {416, 480, 0, 0}, {-32, 32, 0, 0}, {480, 32, 0, 0}, {-32, 352, 0, 0}, {480, 352, 0, 0}, {192, -32, 0, 0}, {256, -32, 0, 0}}},
  {40, 41,     32, 14,  32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 0, E::Own, {}},
  {42, 43,     38, 3,   32, 32,     1,    10,   5, 5,   Int,             15, 0, 0, 0, E::ByKind, {{32, -32, 1, 15}, {416, -32, -1, 15}}},
  {44, 44,     8,  0,   48, 48,     18,   30,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{48, 480, 0, -3}, {384, 480, 0, -3}}},
  {45, 45,     40, 0,   48, 48,     18,   30,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{0, -50, 0, 5}, {432, -50, 0, 5}}},
  {46, 46,     41, 0,   48, 48,     18,   30,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{48, -50, 0, 2}, {384, -50, 0, 2}}},
  {47, 47,     42, 0,   48, 48,     18,   30,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{0, 480, 0, -15}, {432, 480, 0, -15}}},
  {48, 48,     8,  0,   48, 48,     18,   30,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{48, -50, 0, 3}, {384, -50, 0, 3}}},
  {49, 49,     5,  0,   64, 64,     18,   30,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{0, 480, 0, -15}, {416, 480, 0, -15}}},
  {50, 50,     40, 5,   48, 48,     18,   30,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{208, -64, 0, 3}}},
  {51, 58,     7,  0,   64, 64,     100,  0,    10, 10, NT | ND | NS | Wide, 15, 0, 0, 0, E::Own, {}},
  {59, 59,     41, 0,   48, 48,     18,   30,   5, 5,   0,               15, 0, 0, 0, E::ByMember, {{144, -50, 0, 1}, {304, -50, 0, 1}, {80, -50, 0, 1}, {368, -50, 0, 1}}},
  {60, 60,     34, 0,   32, 32,     1,    10,   2, 0,   0,               15, 0, 0, 0, E::ByMember, {{-32, 64, 0, 0}, {480, 64, 0, 0}, {-32, 384, 0, 0}, {480, 384, 0, 0}}},
  {80, 80,     10, 25,  24, 24,     1,    0,    5, 5,   NT | NS,         15, 0, 0, 0, E::Launched, {}},
  {81, 81,     10, 0,   24, 24,     1,    10,   5, 5,   NT | NS,         15, 0, 0, 1, E::Launched, {}},
  {82, 82,     25, 0,   24, 24,     1,    10,   5, 5,   NT | NS,         15, 0, 0, 0, E::Launched, {}},
  {83, 83,     35, 0,   32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 1, E::Launched, {{0, 0, 0, -1}}},
  {84, 85,     33, 0,   32, 32,     1,    10,   5, 5,   Int | NC | NT,   15, 0, 3, 0, E::Launched, {}},
  {89, 89,     22, 0,   24, 24,     30,   0,    5, 5,   NT | ND | NS,    15, 0, 0, 0, E::Launched, {{0, 0, 0, 1}}},
  {90, 94,     22, 0,   24, 24,     30,   0,    5, 5,   NT | ND | NS,    15, 0, 0, 0, E::Launched, {}},
  {95, 95,     22, 0,   24, 24,     50,   0,    5, 5,   Int | NC | NT | ND, 15, 0, 0, 0, E::Launched, {}},
  {96, 96,     30, 0,   48, 48,     15,   0,    5, 5,   NT | ND | NS,    15, 0, 0, 0, E::Own, {}},
  {97, 97,     30, 0,   48, 48,     1,    0,    5, 5,   NT | NS,         15, 0, 0, 0, E::Own, {}},
  {100, 101,   11, 0,   32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 1, E::Map, {}},
  {102, 103,   13, 0,   32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 1, E::Map, {}},
  {104, 105,   29, 0,   32, 32,     1,    20,   5, 5,   0,               15, 0, 0, 0, E::Map, {}},
  {106, 106,   17, 0,   48, 48,     1,    20,   9, 9,   0,               15, 0, 0, 0, E::Map, {}},
  {107, 108,   46, 0,   64, 32,     4,    10,   5, 5,   NT | ND,         30, 0, 0, 0, E::Map, {{0, 0, -1, 0}, {0, 0, 1, 0}}},
  {110, 110,   45, 0,   32, 32,     15,   30,   0, 0,   NC,              5,  0, 0, 0, E::Map, {}},
  {111, 112,   24, 0,   32, 32,     10,   20,   5, 5,   NC,              5,  0, 0, 0, E::Map, {{0, 0, 1, 0}, {0, 0, -1, 0}}},
  {113, 113,   23, 0,   32, 32,     13,   30,   0, 0,   NC,              5,  0, 0, 0, E::Map, {}},
  {122, 122,   28, 0,   32, 32,     1,    20,   5, 5,   ND,              15, 0, 0, 0, E::Map, {}},
  {124, 125,   30, 0,   48, 48,     6,    20,   5, 5,   NS,              15, 0, 0, 0, E::Map, {{0, 0, 0, 1}}},
  {127, 127,   2,  0,   32, 32,     15,   30,   5, 5,   0,               15, 0, 0, 0, E::Map, {}},
  {128, 129,   43, 0,   32, 32,     1,    10,   5, 5,   Int | NT,        15, 0, 0, 0, E::Own, {}},
  {130, 130,   12, 0,   32, 32,     10,   10,   5, 5,   NC,              5,  0, 0, 0, E::Map, {}},
  {131, 132,   33, 0,   32, 32,     1,    0,    5, 5,   Int | NC | NT,   10, 0, 0, 0, E::Map, {}},
  {135, 135,   15, 0,   32, 32,     1,    10,   5, 5,   0,               15, 0, 0, 0, E::Map, {{0, 0, 0, 1}}},
  {136, 136,   27, 0,   32, 32,     6,    10,   5, 5,   Int | NC | NT | NS, 1, 0, 0, 0, E::Map, {{0, 0, 0, 1}}},
  {137, 137,   46, 0,   64, 32,     1,    0,    0, 5,   NT | ND,         30, 0, 0, 0, E::ByMember, {{128, 64, 2, 0}, {288, 64, -2, 0}}},
  {140, 140,   66, 0,   32, 32,     15,   0,    5, 5,   Int | NC | NT | NS, 1, 0, 0, 0, E::Map, {{0, 0, 0, 1}}},
  {150, 150,   16, 0,   64, 64,     200,  50,   5, 5,   NS,              15, 2, 0, 0, E::ByMember, {{208, -70, 0, 10}}},
  {151, 153,   18, 0,   48, 48,     300,  100,  5, 5,   NS,              15, 2, 0, 0, E::ByKind, {{266, -100, 0, 10, 1}, {170, -50, 0, 15, 2}, {218, -130, 0, 5}}},
  {155, 155,   39, 5,   64, 64,     300,  100,  5, 5,   NS,              15, 2, 0, 0, E::ByMember, {{160, -64, 0, 0}, {256, -64, 0, 0}}},
  {156, 156,   39, 5,   64, 64,     400,  100,  5, 5,   NS,              15, 2, 0, 0, E::ByMember, {{208, -64, 0, 0}}},
  {160, 160,   19, 0,   64, 64,     210,  80,   5, 5,   NS,              15, 2, 0, 0, E::ByMember, {{0, -70, 0, 1}, {-70, 416, 1, 0}, {480, 0, -1, 0}, {416, 480, 0, -1}}},
  {161, 161,   20, 5,   64, 64,     400,  150,  5, 5,   NS,              15, 2, 0, 0, E::ByMember, {{0, 480, 2, -10}, {416, 480, -2, -10}}},
  {165, 165,   31, 0,   64, 64,     250,  150,  5, 5,   ND | NS,         15, 2, 0, 0, E::ByMember, {{208, -64, -1, 1}, {208, 480, 1, -1}}},
  {170, 170,   22, 0,   24, 24,     6,    10,   2, 2,   NT | ND,         50, 0, 0, 1, E::Launched, {}},
  {171, 171,   22, 0,   24, 24,     6,    10,   2, 2,   NT | ND,         15, 0, 3, 0, E::Own, {}},
  {200, 200,   45, 0,   32, 32,     600,  500,  5, 5,   Int | NC | NT | AB, 15, 1, 0, 0, E::Map, {}},
  {201, 201,   45, 0,   32, 32,     250,  100,  0, 0,   Int | NC | NT,   15, 0, 3, 0, E::Map, {}},
  {202, 202,   45, 0,   32, 32,     350,  200,  5, 5,   NC | NT,         15, 0, 3, 0, E::Map, {}},
  {205, 205,   48, 0,   64, 64,     800,  500,  5, 5,   AB,              15, 1, 0, 0, E::ByMember, {{208, -70, 0, 10}}},
  {210, 210,   47, 0,   96, 96,     2000, 1000, 5, 5,   ND | AB,         15, 1, 0, 0, E::ByMember, {{192, -96, 0, 0}}},
  {211, 211,   13, 0,   32, 32,     500,  500,  5, 5,   NT | ND,         15, 0, 0, 0, E::ByMember, {{0, 128, 1, 0}, {448, 288, -1, 0, 1}}},
  {212, 212,   49, 0,   50, 32,     500,  500,  5, 5,   NT | ND,         15, 0, 0, 0, E::ByMember, {{96, -10, 1, 0}, {352, -10, -1, 0}}},
  {215, 215,   50, 0,   32, 128,    800,  500,  5, 5,   ND | AB,         15, 1, 0, 0, E::ByMember, {{224, -200, 0, 5}}},
  {217, 217,   53, 0,   32, 80,     800,  500,  2, 2,   ND | AB,         15, 1, 0, 0, E::ByMember, {{224, -100, 0, 10}}},
  {220, 220,   48, 0,   64, 64,     600,  500,  5, 5,   AB,              15, 1, 0, 0, E::ByMember, {{-64, -64, 25, 1}}},
  {226, 226,   48, 0,   64, 64,     600,  500,  5, 5,   ND | AB,         15, 1, 3, 0, E::ByMember, {{208, -64, 0, 5}}},
  {230, 230,   65, 0,   96, 96,     1000, 500,  5, 5,   ND | AB,         15, 1, 0, 0, E::ByMember, {{192, -96, 0, 5}}},
  {235, 235,   56, 0,   32, 160,    1000, 500,  1, 5,   ND | AB,         15, 1, 0, 0, E::ByMember, {{224, -160, 0, 5}}},
  {240, 240,   60, 0,   96, 96,     1300, 500,  15, 5,  AB,              30, 1, 0, 0, E::ByMember, {{192, 0, 0, 0}}},
  {241, 241,   48, 0,   64, 64,     700,  500,  5, 5,   ND | AB,         15, 1, 0, 0, E::ByMember, {{208, -64, 0, 5}}},
  {250, 250,   52, 0,   32, 160,    0,    0,    2, 2,   NT | ND,         15, 0, 0, 0, E::Placed, {}},
  {251, 251,   51, 0,   48, 96,     0,    0,    0, 0,   NT | ND,         15, 0, 0, 0, E::Placed, {}},
  {255, 255,   55, 0,   32, 96,     0,    0,    2, 2,   NT | ND,         15, 0, 0, 0, E::Placed, {}},
  {256, 256,   54, 0,   64, 48,     0,    0,    2, 2,   NT | ND,         15, 0, 0, 0, E::Placed, {}},
  {260, 260,   7,  0,   64, 64,     100,  0,    10, 10, NT | ND | Wide,  15, 0, 0, 0, E::Placed, {}},
  {265, 265,   57, 0,   48, 96,     0,    0,    0, 2,   NT | ND,         15, 0, 0, 0, E::Placed, {}},
  {266, 266,   58, 0,   48, 96,     0,    0,    2, 2,   NT | ND,         15, 0, 0, 0, E::Placed, {}},
  {270, 270,   61, 0,   192, 96,    0,    0,    5, 5,   Int | NC | NT,   15, 0, 0, 0, E::ByMember, {{-240, -100, 0, 0}}},
  {271, 271,   62, 0,   64, 150,    0,    0,    15, 5,  NT | ND,         15, 0, 0, 0, E::ByMember, {{2, -64, 0, 0}}},
  {272, 272,   63, 0,   64, 64,     0,    0,    5, 5,   Int | NC | NT,   5,  0, 0, 0, E::ByMember, {{2, -64, 0, 5}}},
  {273, 273,   64, 0,   25, 20,     800,  0,    5, 5,   Int | NC | NT,   15, 0, 0, 0, E::ByMember, {{0, -130, 0, 0}}},
  {274, 274,   6,  0,   32, 32,     0,    0,    5, 5,   Int | NC | NT,   15, 0, 0, 5, E::ByMember, {{224, -150, 0, 5}}},
  {300, 301,   6,  0,   32, 32,     1,    0,    5, 5,   NS,              50, 0, 0, 0, E::Own, {}},
};
// clang-format on

// The warp-in formations 20..24: the cells (in 32-pixel units) of each member.
struct Cell {
  Integer X, Y;
};
// Cells are in 32-pixel units, so cell (7, 2) is the pixel position (224, 64).
const std::vector<Cell> SquareCells = {{2, 2}, {7, 2}, {12, 2}, {2, 7}, {12, 7}, {2, 12}, {7, 12}, {12, 12}};
const std::vector<Cell> DiamondCells = {{7, 1}, {4, 4}, {10, 4}, {1, 7}, {13, 7}, {4, 10}, {10, 10}, {7, 13}};
// Indexed by Kind - 20. Kind 20 is a square of 8 and 21 a ring of 8 around (7, 7). Kind 22 has
// four cells on a top row and three on a bottom row, and 23 is the same as two columns. Kind 24
// has 16 cells.
const std::vector<std::vector<Cell>> FormationCells = {
    SquareCells,
    {{7, 1}, {3, 3}, {1, 7}, {3, 11}, {7, 13}, {11, 11}, {13, 7}, {11, 3}},
    {{2, 2}, {5, 2}, {9, 2}, {12, 2}, {2, 12}, {5, 12}, {9, 12}},
    {{2, 2}, {2, 5}, {2, 9}, {2, 12}, {12, 2}, {12, 5}, {12, 9}},
    [] {
      // Kind 24 takes the 8 square cells followed by the 8 diamond cells, so members 8..15 fill
      // the diamond.
      std::vector<Cell> cells = SquareCells;
      cells.insert(cells.end(), DiamondCells.begin(), DiamondCells.end());
      return cells;
    }(),
};

// Returns the first row whose range holds Kind. Kinds in the gaps between ranges, such as 61..79,
// get nullptr.
const KindRec* FindKind(Integer Kind) {
  for (const KindRec& k : KindTable)
    if (Kind >= k.First && Kind <= k.Last) return &k;
  return nullptr;
}

void CentreOn(EnemyRec& e, const EnemyRec& parent) {
  // Lines up the centres. For example, a 24-pixel child of a 64-pixel parent at x 100 gets x 100 +
  // 32 - 12 = 120.
  e.PosX = parent.PosX + Half(parent.Width) - Half(e.Width);
  e.PosY = parent.PosY + Half(parent.Height) - Half(e.Height);
}

void Enters(EnemyRec& e, const Point& p) {
  e.PosX = p.X;
  e.PosY = p.Y;
  e.VelX = p.VX;
  e.VelY = p.VY;
  if (p.Row >= 0) e.FrameRow = p.Row;
}

// Clamps the index to the list, so members past the last take the last point and negative ones
// take the first.
const Point& PickPoint(const std::vector<Point>& points, int index) {
  return points[std::clamp(index, 0, static_cast<int>(points.size()) - 1)];
}

// The entries that follow a rule of their own rather than a list of points.
void PlaceOwn(EnemyRec& e, Integer Member, Integer Kind) {
  switch (Kind) {
    case 4: {  // three rows of two, the even members from the left
      // Member / 2 picks the row, capped at 2, giving y 48, 216 or 384. For example, member 5
      // enters at y 384 from the right.
      const double y = 48 + 168 * std::min(Member / 2, 2);
      Enters(e, Member % 2 == 0 ? Point{-50, y, 10, 0} : Point{492, y, -10, 0});
      break;
    }
    case 5:
    case 12:
    case 13: {
      // Entering from the right also shows row 1. PosY is then replaced: member 0 gets 32 ×
      // RandomInt(1, 3), near the top, and any other member gets 32 × RandomInt(9, 11).
      Enters(e, RandomInt(0, 1) == 0 ? Point{-64, 0, 1, 0} : Point{480, 0, -1, 0, 1});
      e.PosY = 32 * (Member == 0 ? RandomInt(1, 3) : RandomInt(9, 11));
      break;
    }
    case 9:
    case 10:
    case 11: {
      // One row per kind: 9 at y 48, 10 at 216, 11 at 384. Member 0 enters from the left and any
      // other member from the right.
      const double y = 48 + 168 * (Kind - 9);
      Enters(e, Member == 0 ? Point{-50, y, 10, 0} : Point{492, y, -10, 0});
      break;
    }
    case 16:
    case 17:
    case 27: {
      // Members 0, 2 and 4 use x 32 and all others x 416. Kind 16 rises from the bottom with
      // FrameCol 1, while 17 and 27 fall from the top.
      const double x = (Member == 0 || Member == 2 || Member == 4) ? 32 : 416;
      if (Kind == 16) {
        Enters(e, {x, 480, 0, -1});
        e.FrameCol = 1;
      } else {
        Enters(e, {x, -32, 0, 1});
      }
      break;
    }
    case 18:
      // Rises from the bottom at the ship's x at the moment of the spawn.
      Enters(e, {PlayerX, 480, 0, -1});
      break;
    case 40:
    case 41: {
      // Members 1, 3 and 5 start nearer the middle: 32 instead of 0 for kind 40, and 416 instead
      // of 480 for kind 41.
      const bool inner = Member == 1 || Member == 3 || Member == 5;
      if (Kind == 40)
        Enters(e, {inner ? 32.0 : 0.0, -90, 20, 10});
      else
        Enters(e, {inner ? 416.0 : 480.0, -90, -20, 10});
      break;
    }
    case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58: {
      // Thrown from the left by the odd kinds, from the right by the even ones.
      const bool fromLeft = Kind % 2 == 1;
      const double sign = fromLeft ? 1 : -1;
      // Kinds 51-52 fall from the top and 53-54 rise from the bottom. Kinds 55-56 fall slowly
      // while crossing fast, and 57-58 cross level at the height held in WorkInt(2).
      if (Kind <= 52) Enters(e, {fromLeft ? -64.0 : 480.0, 0, sign * 25, 12});
      else if (Kind <= 54) Enters(e, {fromLeft ? -64.0 : 480.0, 480, sign * 25, -10});
      else if (Kind <= 56) Enters(e, {fromLeft ? -64.0 : 480.0, 0, sign * 30, 5});
      else Enters(e, {fromLeft ? 0.0 : 416.0, static_cast<double>(WorkInt(2)), sign * 20, 0});
      if (AreaId == 8) e.FrameRow = 1;
      break;
    }
    case 96: {  // a pod leaving the rotating cross at ring position Member
      // WorkInt(0) is read as the cross's slot. Each member is 15 degrees further round at speed
      // 20: member 0 at -90 goes straight up (y grows downward), and member 6 at 0 goes straight
      // right.
      CentreOn(e, Enemies(WorkInt(0)));
      const double a = WrapAngle(15.0 * Member - 90);
      e.VelX = 20 * std::cos(Radians(a));
      e.VelY = 20 * std::sin(Radians(a));
      break;
    }
    case 97: {  // a block falling in a random column, now and then straight onto the ship
      // Columns 0..14 of 32 pixels, shifted 8 left, so x runs from -8 to 440. The drift is -1 or 1
      // for results 0 and 1 of RandomInt(0, 3), and 0 for the other two.
      e.PosX = 32 * RandomInt(0, 14) - 8;
      e.PosY = -48;
      e.VelY = 1;
      const Integer r = RandomInt(0, 3);
      e.VelX = r == 0 ? -1 : r == 1 ? 1 : 0;
      e.Work(5) = RandomInt(5, 15);
      e.Work(6) = RandomInt(5, 15);
      // When this roll succeeds, the block drops straight at the ship's x - 8, with Work(5) = 20
      // instead of its random 5..15.
      if (RandomInt(0, 100) <= 10) {
        e.PosX = PlayerX - 8;
        e.VelX = 0;
        e.Work(5) = 20;
      }
      break;
    }
    case 128:
    case 129:  // ride the scroll just outside a side of the field
      // Starts one front-layer step above y -32, the same start as the Map rule. Kind 128 sits
      // left of the field on row 1, and 129 right of it on row 2.
      e.PosY = -(32 + LayerSpeed(1));
      e.PosX = Kind == 128 ? -32 : 480;
      e.FrameRow = static_cast<Integer>(Kind == 128 ? 1 : 2);
      break;
    case 171:  // the snake's segments gather on the boss that launches them
      // Reads WorkInt(0) as the slot of the boss that launches the segments.
      CentreOn(e, Enemies(WorkInt(0)));
      break;
    case 300:
    case 301:
      // Falls at speed 3 in one of two columns, x 64 or 384.
      Enters(e, {RandomInt(0, 1) == 0 ? 64.0 : 384.0, -40, 0, 3});
      break;
    default:
      break;
  }
}

// Positions e by its row's rule. It runs after ApplyVariants, so a point's Row can still replace a
// FrameRow that a variant set.
void Place(EnemyRec& e, const KindRec& k, Integer Member, Integer Kind) {
  switch (k.How) {
    case Enter::ByMember:
      Enters(e, PickPoint(k.Points, Member));
      break;
    case Enter::ByKind:
      // The kind's offset in its range picks the point. For example, kind 7 in row 6..8 takes
      // point 1, (64, -40).
      Enters(e, PickPoint(k.Points, Kind - k.First));
      break;
    case Enter::Map:
      // Member is a map column of 32 pixels.
      e.PosX = 32 * Member;
      e.PosY = -(32 + LayerSpeed(1));
      if (!k.Points.empty()) {
        const Point& v = PickPoint(k.Points, Kind - k.First);
        e.VelX = v.VX;
        e.VelY = v.VY;
      }
      break;
    case Enter::Launched:
      // Member is the slot of the launching enemy, and only the first point's velocity is used.
      CentreOn(e, Enemies(Member));
      if (!k.Points.empty()) {
        e.VelX = k.Points[0].VX;
        e.VelY = k.Points[0].VY;
      }
      break;
    case Enter::Formation: {
      // Member is clamped into the formation's cells, so extra members stack on the last cell.
      const std::vector<Cell>& cells = FormationCells[Kind - 20];
      const Cell& c = cells[std::clamp(static_cast<int>(Member), 0, static_cast<int>(cells.size()) - 1)];
      e.PosX = 32 * c.X;
      e.PosY = 32 * c.Y;
      break;
    }
    case Enter::Placed:
      // Place sets no position, and the velocity stays at the reset's 0.
      break;
    case Enter::Own:
      PlaceOwn(e, Member, Kind);
      break;
  }
}

// Differences of look, strength and worth by area or member that the table's columns do not hold.
void ApplyVariants(EnemyRec& e, Integer Member, Integer Kind) {
  // Runs before Place and before the hit edges are derived, so kind 50's 64-pixel size in area 8
  // also widens its hit box.
  if (Kind >= 30 && Kind <= 39 && (AreaId == 5 || AreaId == 10)) e.Sheet = 34;
  if (Kind == 82 && AreaId == 10) e.Sheet = 10;
  if (Kind == 50 && AreaId == 8) e.Width = e.Height = 64;
  if (Kind == 26 && AreaId == 8) e.FrameRow = 0;
  if (Kind == 161 && AreaId == 8) e.HitPoints = 300;
  if (Kind == 125) e.Score = 10;
  if (Kind == 160 && Member == 3) e.Score = 60;
  if ((Kind == 150 || Kind == 160 || Kind == 161 || Kind == 165) && AreaId >= 8) e.Score = 100;
  // Kinds 151, 152 and 153 get 380, 340 and 300 hit points instead of the table's 300.
  if (Kind >= 151 && Kind <= 153) e.HitPoints = static_cast<Integer>(380 - 40 * (Kind - 151));
  if (Kind == 85) e.FrameRow = 1;
}

// Kinds that take another kind's behaviour from birth, keeping what they were given here.
Integer KindAfterSpawn(Integer Kind) {
  // The new kind is set after the family's Start, which still sees the original kind. The sheet,
  // size and entry stay those of the original row.
  switch (Kind) {
    case 4:
      return 9;
    case 5:
      return 12;
    case 27:
      return 17;
    case 44:
      return 48;
    default:
      return Kind;
  }
}

}  // namespace

void SpawnEnemy(Integer Member, Integer Kind) {
  // When all 31 slots are taken (-10), the spawn is dropped.
  const Integer slot = FindFreeEnemySlot();
  if (slot < 0) return;
  EnemyRec& e = Enemies(slot);
  e.Kind = Kind;
  e.InUse = 1;
  // These are the values for kinds without a row. Flags use -1 for yes and 0 for no.
  e.HitPoints = 1;
  e.Score = 0;
  e.FrameCol = 0;
  e.FrameRow = 0;
  e.Intangible = 0;
  e.Targetable = -1;
  e.NoContact = 0;
  e.ShootsBack = -1;
  e.DeathMode = 0;
  e.Damageable = -1;
  e.VelX = e.VelY = 0;
  e.IsAreaBoss = 0;
  // The work values and leg lists start from zero. PosX, PosY, Sheet, Width and Height are not
  // reset, so a kind without a row keeps what the slot held until its behaviour sets them.
  e.Work = {};
  e.WorkD = {};
  e.LegDX = {};
  e.LegDY = {};
  e.LegTime = {};
  e.Depth = 15;

  // Kinds without a row are driven wholly by their behaviour.
  if (const KindRec* k = FindKind(Kind)) {
    // The other sheet is used in area 8 only when the row names one.
    e.Sheet = (AreaId == 8 && k->Area8Sheet != 0) ? k->Area8Sheet : k->Sheet;
    e.Width = k->Width;
    e.Height = k->Height;
    e.HitPoints = k->HitPoints;
    e.Score = k->Score;
    e.HitLeft = k->InsetLeft;
    e.HitTop = k->InsetTop;
    if (k->Flags & Int) e.Intangible = -1;
    if (k->Flags & NC) e.NoContact = -1;
    if (k->Flags & NT) e.Targetable = 0;
    if (k->Flags & ND) e.Damageable = 0;
    if (k->Flags & NS) e.ShootsBack = 0;
    if (k->Flags & AB) e.IsAreaBoss = -1;
    e.Depth = k->Depth;
    e.DeathMode = k->DeathMode;
    e.FrameCol = k->FrameCol;
    e.FrameRow = k->FrameRow;
    ApplyVariants(e, Member, Kind);
    Place(e, *k, Member, Kind);
    // A Wide kind's right and bottom edges lie one pixel further out. For example, 48 wide with
    // inset 5 gives 43 instead of 42.
    const double wide = (k->Flags & Wide) ? 0 : 1;
    e.HitRight = Nearest(e.Width - (e.HitLeft + wide));
    e.HitBottom = Nearest(e.Height - (e.HitTop + wide));
    // The family starts the enemy with the original Kind, the member and the slot, after the
    // position and hit box are set.
    if (const KindFamily* family = FamilyOf(Kind); family && family->Start) family->Start(e, Member, Kind, slot);
    e.Kind = KindAfterSpawn(Kind);

    if (e.IsAreaBoss == -1) {
      // The hit points below which the boss starts its second phase.
      e.Work(12) = PhaseThreshold(e.HitPoints);
      // Parts and escorts find their boss here. The cannon of the walking fortress leaves the
      // place to the fortress's body, on which it and the other parts hang.
      if (Kind >= 210 && Kind <= 241 && Kind != 240) WorkInt(0) = slot;
    }
    // Kind 274 records its slot in WorkInt(0) even though it is not an area boss.
    if (Kind == 274) WorkInt(0) = slot;
  }
  // Runs after every spawn that found a slot, with or without a table row.
  SortDrawOrder(0);
}
