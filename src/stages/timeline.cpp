#include "stages/timeline.h"

#include <algorithm>
#include <iterator>

#include "enemies/effects.h"
#include "enemies/spawn.h"
#include "enemies/state.h"
#include "game/render.h"
#include "game/state.h"
#include "game/weapons.h"
#include "game/audio.h"
#include "game/wipe.h"
#include "stages/maps.h"
#include "stages/scroll.h"
#include "stages/state.h"
#include "story/quips.h"

namespace {

// Map level and rank of an area start by course slot 0..6, one row per difficulty. Rank 0 has the
// strongest enemies; map level 2 is the area's harder version; KeepRank leaves the rank an earlier
// area start left.
constexpr Integer KeepRank = -1;

struct SlotRule {
  Integer MapLevel[7];
  Integer Rank[7];
};

const SpecArray<SlotRule, 0, 4> SlotRules = {{
    {{2, 1, 2, 2, 2, 2, 2}, {0, 1, 1, 0, 0, 0, 0}},  // EXPERT
    {{2, 1, 1, 2, 2, 2, 2}, {0, 2, 1, 1, 0, 0, 0}},  // HARD
    {{1, 1, 1, 1, 1, 1, 1}, {0, 2, 2, 1, 1, 0, 0}},  // NORMAL
    {{1, 1, 1, 1, 1, 1, 1}, {0, 2, 2, 1, 1, 0, 0}},  // EASY
    {{1, 1, 1, 1, 1, 1, 1},
     {KeepRank, KeepRank, KeepRank, KeepRank, KeepRank, KeepRank, KeepRank}},  // BEGINNER
}};

void SetRankAndMapLevel(Integer slot) {
  const SlotRule& rule = SlotRules(Difficulty);
  MapLevel = rule.MapLevel[slot];
  if (rule.Rank[slot] != KeepRank) Rank = rule.Rank[slot];
  if (PracticeMode == 1) {  // an area played alone from the area select
    Rank = 1;
    MapLevel = Difficulty == 2 ? 1 : 2;
  }
}

void EmptyPools() {
  for (EnemyRec& e : Enemies) e.InUse = 0;
  for (EnemyShotRec& b : EnemyShots) b.InUse = 0;
  for (EffectRec& e : Effects) e.InUse = 0;
  for (ShotRec& s : Shots) s.InUse = 0;
  for (Integer i = 0; i <= 30; ++i) EnemyOrder(i) = EffectOrder(i) = i;
}

// Highest member index by wave code; codes not listed make a wave of one.
struct WaveSize {
  Integer First, Last;
  Integer Highest;
};

const WaveSize WaveSizes[] = {
    {1, 1, 1},   {2, 4, 5},   {5, 5, 1},   {6, 8, 2},   {9, 11, 1},  {12, 13, 0},  {14, 15, 5},
    {16, 17, 1}, {18, 18, 0}, {19, 19, 1}, {20, 23, 7}, {24, 24, 15}, {25, 25, 1}, {26, 26, 4},
    {27, 27, 3}, {28, 43, 5}, {44, 49, 1}, {50, 50, 0}, {51, 58, 7},  {59, 59, 1}, {60, 60, 3},
};

// Kinds from here on are large enemies, bosses and their parts, warnings and dying bosses; below
// are the ordinary enemies.
constexpr Integer FirstLargeKind = 150;

// The last frame that reads the wave table; step s is read at frame 30 s.
constexpr Integer LastWaveFrame = 4800;

// An area's events, on the exact frame named. Spawn: SpawnEnemy(m, Kind) for members First..Last;
// Effect: SpawnEffect(First, Kind); Face: PilotFace = Kind; Music: SelectMusic(Kind); Boss: the
// clock halts and skips to the next frame (the boss and its parts follow as Spawn rows of the same
// frame); StopBack: the back layer stops; MidBoss: the arena's next guest (below).
enum class Does { Spawn, Effect, Face, Music, Boss, StopBack, MidBoss };

struct TimelineEvent {
  Integer Area;
  Integer Frame;
  Does What;
  Integer Kind;
  Integer First, Last;
};

using enum Does;

const TimelineEvent Events[] = {
    {1, 210, Spawn, 300, 0, 0},   {1, 1930, Spawn, 301, 0, 0},  {1, 2000, Face, 14, 0, 0},
    {1, 2000, Spawn, 161, 0, 1},  {1, 4940, Face, 6, 0, 0},     {1, 4940, Music, 11, 0, 0},
    {1, 5000, Face, 6, 0, 0},     {1, 5000, Boss, 0, 0, 0},     {1, 5000, Spawn, 260, 1, 15},
    {1, 5000, Spawn, 220, 0, 0},
    {2, 300, Spawn, 300, 0, 0},   {2, 1930, Spawn, 301, 0, 0},  {2, 2000, Face, 14, 0, 0},
    {2, 2000, Spawn, 156, 0, 0},  {2, 2000, Spawn, 155, 1, 1},  {2, 2000, Spawn, 155, 0, 0},
    {2, 4940, Face, 6, 0, 0},     {2, 4940, Music, 11, 0, 0},   {2, 5000, Boss, 0, 0, 0},
    {2, 5000, Spawn, 235, 0, 0},  {2, 5000, Spawn, 265, 0, 5},  {2, 5000, Spawn, 266, 0, 1},
    {3, 270, Spawn, 300, 0, 0},   {3, 1830, Spawn, 301, 0, 0},  {3, 1900, Face, 14, 0, 0},
    {3, 1900, Spawn, 150, 0, 5},  {3, 4930, Face, 6, 0, 0},     {3, 4930, Music, 11, 0, 0},
    {3, 5000, Boss, 0, 0, 0},     {3, 5000, Spawn, 217, 0, 0},  {3, 5000, Spawn, 256, 0, 0},
    {3, 5000, Spawn, 255, 0, 1},
    {4, 270, Spawn, 300, 0, 0},   {4, 1820, Spawn, 301, 0, 0},  {4, 1900, Face, 14, 0, 0},
    {4, 1900, Spawn, 165, 0, 1},  {4, 4940, Face, 6, 0, 0},     {4, 4940, Music, 11, 0, 0},
    {4, 5000, Boss, 0, 0, 0},     {4, 5000, Spawn, 226, 0, 0},
    {5, 300, Spawn, 300, 0, 0},   {5, 1910, Spawn, 301, 0, 0},  {5, 2000, Face, 14, 0, 0},
    {5, 2000, Spawn, 151, 0, 0},  {5, 2000, Spawn, 152, 0, 0},  {5, 2000, Spawn, 153, 0, 0},
    {5, 4940, Face, 6, 0, 0},     {5, 4940, Music, 11, 0, 0},   {5, 5000, Boss, 0, 0, 0},
    {5, 5000, Spawn, 215, 0, 0},  {5, 5000, Spawn, 251, 0, 3},  {5, 5000, Spawn, 250, 0, 3},
    // Area 6's boss rises out of the front map (its marker), so the clock never halts here.
    {6, 300, Spawn, 300, 0, 0},   {6, 1900, Spawn, 301, 0, 0},  {6, 2000, Face, 14, 0, 0},
    {6, 2000, Spawn, 160, 0, 3},  {6, 4950, Face, 6, 0, 0},     {6, 4950, Music, 11, 0, 0},
    {7, 300, Spawn, 300, 0, 0},   {7, 2650, Spawn, 301, 0, 0},  {7, 650, MidBoss, 0, 0, 0},
    {7, 1700, MidBoss, 0, 0, 0},  {7, 2750, MidBoss, 0, 0, 0},  {7, 3800, MidBoss, 0, 0, 0},
    {7, 4940, Face, 6, 0, 0},     {7, 4940, Music, 11, 0, 0},   {7, 5000, Boss, 0, 0, 0},
    {7, 5000, StopBack, 0, 0, 0}, {7, 5000, Spawn, 205, 0, 0},
    {8, 60, Effect, 6, 0, 0},     {8, 2760, Effect, 6, 0, 0},   {8, 950, Effect, 3, 0, 0},
    {8, 1000, Spawn, 161, 0, 1},  {8, 1000, Spawn, 156, 0, 0},  {8, 4940, Face, 6, 0, 0},
    {8, 4940, Music, 11, 0, 0},   {8, 5000, Face, 22, 0, 0},    {8, 5000, Boss, 0, 0, 0},
    {8, 5000, Spawn, 230, 0, 0},
    // The final areas' boss parts that take the area id (9 or 10) as their member number.
    {9, 30, Effect, 6, 0, 0},     {9, 2800, Effect, 6, 0, 0},   {9, 950, Effect, 3, 0, 0},
    {9, 1000, Spawn, 165, 1, 1},  {9, 1000, Spawn, 150, 0, 0},  {9, 1000, Spawn, 150, 3, 3},
    {9, 4900, Spawn, 137, 0, 1},  {9, 5050, Face, 6, 0, 0},     {9, 5050, Music, 11, 0, 0},
    {9, 5440, Face, 6, 0, 0},     {9, 5440, Boss, 0, 0, 0},     {9, 5440, Spawn, 210, 9, 9},
    {9, 5440, Spawn, 211, 0, 1},  {9, 5440, Spawn, 212, 0, 1},  {9, 6540, Music, 0, 0, 0},
    {10, 0, Effect, 6, 0, 0},     {10, 2190, Effect, 6, 0, 0},  {10, 950, Effect, 3, 0, 0},
    {10, 1000, Spawn, 151, 0, 0}, {10, 1000, Spawn, 160, 3, 3}, {10, 1000, Spawn, 160, 0, 0},
    {10, 5100, Face, 6, 0, 0},    {10, 5100, Music, 14, 0, 0},  {10, 5130, Face, 22, 0, 0},
    {10, 5130, Boss, 0, 0, 0},    {10, 5130, Spawn, 274, 10, 10}, {10, 5130, Spawn, 272, 0, 1},
    {10, 5130, Spawn, 270, 10, 10}, {10, 5130, Spawn, 271, 0, 1}, {10, 5130, Spawn, 273, 0, 1},
    {10, 5130, Spawn, 240, 10, 10}, {10, 5400, Face, 6, 0, 0},  {10, 5400, Music, 11, 0, 0},
    {10, 5530, Boss, 0, 0, 0},    {10, 5530, Spawn, 241, 0, 0},
};

// Per area: the frame of its warning and mid-boss (which the arena replays), and the frame after
// which a ship in play leaves the area.
struct AreaEnd {
  Integer Area;
  Integer Warning;
  Integer LeaveAfter;
};

const AreaEnd AreaEnds[] = {
    {1, 2000, 5049}, {2, 2000, 5049}, {3, 1900, 5049}, {4, 1900, 5049}, {5, 2000, 5049},
    {6, 2000, 5049}, {7, 0, 5049},    {8, 1000, 5049}, {9, 1000, 6549}, {10, 1000, 5579},
};

const AreaEnd* FindEnd(Integer area) {
  for (const AreaEnd& e : AreaEnds)
    if (e.Area == area) return &e;
  return nullptr;
}

// A boss must come, or its halt would hold the clock for good and the area could never end: when
// the pool has no room for the boss and its parts, ordinary enemies in the lowest slots blow up to
// make it.
void MakeRoomForBoss(Integer area, Integer frame) {
  int needed = 0;
  for (const TimelineEvent& e : Events)
    if (e.Area == area && e.Frame == frame && e.What == Spawn) needed += e.Last - e.First + 1;
  for (const EnemyRec& e : Enemies) needed -= e.InUse == 0;
  for (Integer i = 0; i <= 30 && needed > 0; ++i) {
    EnemyRec& e = Enemies(i);
    if (e.InUse == 0 || e.Kind >= FirstLargeKind) continue;
    SpawnEffect(i, 2);
    e.InUse = 0;
    --needed;
  }
}

void SpawnMembers(const TimelineEvent& e) {
  for (Integer m = e.First; m <= e.Last; ++m) SpawnEnemy(m, e.Kind);
}

// The arena's guests: its mid-boss counter (LayerSpeed(3)) names the course slot whose area sends
// its mid-boss, without that area's warning face; slots holding the arena or a final area send none.
void NextArenaGuest() {
  Integer& slot = LayerSpeed(3);
  slot = static_cast<Integer>(slot + 1);
  if (slot > 6) return;
  const Integer guest = AreaOrder(slot);
  if (guest < 1 || guest > 6) return;
  const Integer warning = FindEnd(guest)->Warning;
  for (const TimelineEvent& e : Events)
    if (e.Area == guest && e.Frame == warning && e.What == Spawn) SpawnMembers(e);
}

void SpawnWave(Integer area, Integer frame) {
  if (frame > LastWaveFrame || frame <= 0 || frame % 30 != 0) return;
  const Integer code = EnemyMap(area, frame / 30);
  if (code == 0) return;
  for (Integer m = 0; m <= WaveCount(code); ++m) SpawnEnemy(m, code);
}

// The runner's first frame: the frames before it are flown without the ship, enemies or sound, so
// that the layers' rows, speeds and columns, the flame, the face, the music and the arena's guest
// count are what they would be; whatever those frames spawned is cleared away.
void CatchUpClock(Integer firstFrame) {
  SoundMute = 1;
  while (AreaFrame < firstFrame - 1) {
    ScrollBackground(AreaId);
    AreaFrame = static_cast<Integer>(AreaFrame + 1);
    RunTimeline(AreaId);
    AreaClockHalt() = 0;  // a boss passed on the way is not there to hold the clock
  }
  EmptyPools();
  WorkInt = {};
  SoundMute = 0;
}

// The first course that holds the area, with the area moved to `slot`: a regular area swaps places
// with the area of that slot; in its own slot (the arena's 5, a final area's 6) the course stays as
// it is, and elsewhere the arena or a final area simply takes the slot.
void SetRunnerCourse(Integer area, Integer slot) {
  int course = 0;
  for (int c = 2; c >= 0; --c)
    if (std::ranges::find(CourseAreas[c], area) != std::end(CourseAreas[c])) course = c;
  AreaOrder(0) = 0;
  for (int j = 1; j <= 6; ++j) AreaOrder(j) = CourseAreas[course][j - 1];
  if (AreaOrder(slot) == area) return;
  for (int j = 1; j <= 4; ++j)
    if (AreaOrder(j) == area) AreaOrder(j) = AreaOrder(slot);
  AreaOrder(slot) = area;
}

}  // namespace

Integer WaveCount(Integer code) {
  for (const WaveSize& w : WaveSizes)
    if (code >= w.First && code <= w.Last) return w.Highest;
  return 0;
}

void RunTimeline(Integer& areaId) {
  const Integer area = areaId;
  const Integer frame = AreaFrame;  // a boss moves the clock on; the rest of its frame still runs
  SpawnWave(area, frame);
  for (const TimelineEvent& e : Events) {
    if (e.Area != area || e.Frame != frame) continue;
    switch (e.What) {
      case Spawn: SpawnMembers(e); break;
      case Effect: SpawnEffect(e.First, e.Kind); break;
      case Face: PilotFace = e.Kind; break;
      case Music: SelectMusic(e.Kind); break;
      case Boss:
        MakeRoomForBoss(area, frame);
        AreaClockHalt() = 1;
        AreaFrame = static_cast<Integer>(frame + 1);
        break;
      case StopBack: LayerSpeed(0) = 0; break;
      case MidBoss: NextArenaGuest(); break;
    }
  }
  if (const AreaEnd* end = FindEnd(area); end && AreaFrame > end->LeaveAfter && PlayState == 0) PlayState = 10;
}

const Integer CourseAreas[3][6] = {{3, 4, 5, 6, 7, 8}, {5, 6, 1, 2, 7, 9}, {1, 2, 3, 4, 7, 10}};

void StartArea() {
  const Integer slot = CourseSlot;
  SetRankAndMapLevel(slot);
  AreaId = AreaOrder(slot);
  PlayerFx(0) = 0;
  PlayerFx(1) = 1;
  PlayerFx(2) = 0;
  if (AreaId == 5 || AreaId == 6 || (AreaId >= 8 && AreaId <= 10)) PlayerFx(0) = 1;
  PlayerX = 224;
  PlayerY = 487;  // below the picture: the ship flies in
  PlayerTilt = 0;
  ChargeCount = 0;
  WorkDbl = {};
  WorkInt = {};
  WorkDbl(10) = 6;
  PlayState = 9;
  PlayerInvulnerable = -1;
  SetWeaponRates();
  EmptyPools();
  SetupQuips(Players(CurPlayer).Pilot);
  PilotFace = 99;
  ShownFace = 99;
  LoadStageMaps(AreaId);
  AreaFrame = AreaStartFrame;
  RenderFrame(1);
  ScreenWipe(1);
  SelectMusic(AreaId);
}

void BeginRunnerGame(Integer pilot, Integer difficulty) {
  CurPlayer = pilot;
  Difficulty = difficulty;
  PowerLevel = 0;
  Score = 0;
  CourseSlot = 1;
  Lives = Options(20);
  Shield = 0;
  SparePoints = 2;
  for (Integer i = 0; i <= 4; ++i) PlayStats(i) = 0;
  PracticeMode = 0;
  ExtendCount = 1;
  PlayerX = PlayerY = PlayerDirX = PlayerDirY = 0;
}

bool SlotCanHold(Integer slot, Integer area) {
  if (area >= 1 && area <= 6) return slot >= 1 && slot <= 4;
  return (area == 7 && slot == 5) || (area >= 8 && area <= 10 && slot == 6);
}

void StartGameAtArea(Integer area, Integer pilot, Integer difficulty, Integer firstFrame, Integer slot) {
  BeginRunnerGame(pilot, difficulty);
  SetRunnerCourse(area, slot);
  // A game that reached this slot without a continue: one spare point more for each area cleared.
  CourseSlot = slot;
  SparePoints = static_cast<Integer>(SparePoints + slot - 1);
  StartArea();
  CatchUpClock(firstFrame);
  SceneNo = SceneGame;
}
