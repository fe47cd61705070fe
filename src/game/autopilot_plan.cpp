#include "game/autopilot_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "enemies/state.h"
#include "game/state.h"
#include "platform/screens.h"
#include "platform/surface.h"
#include "stages/state.h"

namespace {

// Paths: one move held for FirstLeg ticks, then one move held to the horizon; only the first
// move is taken, and the next pass plans afresh.
constexpr int Horizon = 12;
constexpr int FirstLeg = 2;
constexpr double ShipStep = 8;
// The ship's hit box inside its 32 x 32 cell.
constexpr double HitL = 13, HitT = 3, HitR = 18, HitB = 14;
// Where the ship likes to wait: low on the screen, with room above to see what comes.
constexpr double HomeY = 360;

constexpr double HitCost = 10000;
constexpr double NearBullet = 14;  // clearance below which a pass costs something
constexpr double NearBody = 28;
constexpr double BulletMargin = 3;  // added round every bullet against errors of prediction
constexpr double BodyMargin = 5;    // round every enemy body
constexpr double TerrainAhead = 20;  // ticks of room under the falling scenery that count as safe

// One slot of a pool as last seen: enough to tell the same thing next pass and its motion.
struct Sighting {
  bool Seen = false;
  Integer Tag = 0;  // the bullet's pattern; enemies change their kind as they go, so none for them
  double X = 0, Y = 0, Height = 0;
  int Age = 0;  // passes on the field
};
SpecArray<Sighting, 0, 30> SeenBullets, SeenEnemies;

// A box that hurts, at tick 0, with its motion per tick; Grow lengthens it downward (a beam).
struct Body {
  double L, T, R, B;
  double Vx, Vy, Grow;
  double Near;  // clearance below which a pass costs something
};
std::vector<Body> Bodies;

struct Spot {
  double X, Y;
};

// Follows one slot: the motion is what it moved since the last pass, or `guess` for a newcomer.
// The age counts passes on the field. Some parts circle their boss fast, so only a jump of more
// than Jump pixels in one pass tells a newcomer in a freed slot.
constexpr double Jump = 160;
Sighting& Follow(Sighting& s, Integer tag, double x, double y, double height, Spot guess, Spot& motion,
                 double& grow) {
  const bool same = s.Seen && s.Tag == tag && std::fabs(x - s.X) < Jump && std::fabs(y - s.Y) < Jump;
  motion = same ? Spot{x - s.X, y - s.Y} : guess;
  grow = same ? std::max(0.0, height - s.Height) : 0;
  s.Age = same ? s.Age + 1 : 0;
  s.Seen = true;
  s.Tag = tag;
  s.X = x;
  s.Y = y;
  s.Height = height;
  return s;
}

bool Deadly(uint32_t pixel) { return pixel == PaletteColour(0); }

// The scenery as it will be `ticks` passes on: what is now that many steps of the near layer
// higher, where the pilot has had it in view long enough; above that it is not known, taken as clear.
bool TerrainAt(double x, double y, int ticks, int noticeTicks) {
  if (TerrainArea != -1) return false;
  const double speed = LayerSpeed(1);
  const double seenY = y - speed * ticks;
  if (seenY < speed * noticeTicks) return false;
  return Deadly(GetPixel(HATBG, x, seenY));
}

// The field this pass, as the pilot sees it.
struct Field {
  int NoticeTicks;
  double TargetX;  // where the ship's nose should be
  bool HasItem;
  Spot Item;
};

void LookAtBullets(const Field& f) {
  for (Integer i = 0; i <= 30; ++i) {
    Sighting& s = SeenBullets(i);
    const EnemyShotRec& b = EnemyShots(i);
    if (b.InUse == 0) {
      s.Seen = false;
      continue;
    }
    Spot v;
    double grow;
    if (Follow(s, b.Pattern, b.PosX, b.PosY, b.Height, {b.VelX, b.VelY}, v, grow).Age < f.NoticeTicks) continue;
    Bodies.push_back({b.PosX + b.HitLeft - BulletMargin, b.PosY + b.HitTop - BulletMargin,
                      b.PosX + b.HitRight + BulletMargin, b.PosY + b.HitBottom + BulletMargin, v.X, v.Y, grow,
                      NearBullet});
  }
}

// The enemies that hurt on contact become bodies; the one worth shooting sets the target.
void LookAtEnemies(Field& f) {
  double bestAim = std::numeric_limits<double>::max();
  const double noseX = PlayerX + 16;
  for (Integer i = 0; i <= 30; ++i) {
    Sighting& s = SeenEnemies(i);
    const EnemyRec& e = Enemies(i);
    if (e.InUse <= 0) {
      s.Seen = false;
      continue;
    }
    Spot v;
    double grow;
    if (Follow(s, 0, e.PosX, e.PosY, e.Height, {e.VelX, e.VelY}, v, grow).Age < f.NoticeTicks) continue;
    const double l = Nearest(e.PosX + e.HitLeft), t = Nearest(e.PosY + e.HitTop);
    const double r = Nearest(e.PosX + e.HitRight), b = Nearest(e.PosY + e.HitBottom);
    // An intangible enemy may harden at any moment (a flame rising out of the ground): it counts.
    if (e.NoContact == 0)
      Bodies.push_back({l - BodyMargin, t - BodyMargin, r + BodyMargin, b + BodyMargin, v.X, v.Y, 0, NearBody});
    // Shots fly up: worth aiming at is what is above the ship and on the screen, the boss first,
    // then whatever is nearest to line up with.
    const double cx = (l + r) / 2, cy = (t + b) / 2;
    if (e.Targetable != -1 || e.Intangible != 0 || cy < 0 || cy > PlayerY || cx < 0 || cx > 480) continue;
    const double aim = std::fabs(cx - noseX) + 0.25 * (PlayerY - cy) - (e.IsAreaBoss == -1 ? 200 : 0);
    if (aim < bestAim) {
      bestAim = aim;
      f.TargetX = cx;
    }
  }
}

// Items worth a detour: shields and power while they are not full, extra ships always.
void LookAtItems(Field& f) {
  double nearest = std::numeric_limits<double>::max();
  for (const EffectRec& e : Effects) {
    if (e.InUse == 0 || e.Kind < 3 || e.Kind > 9 || e.PosY < 60 || e.PosY > 440) continue;
    if ((e.Kind == 3 && Shield == 5) || (e.Kind >= 4 && e.Kind <= 7 && PowerLevel == 3)) continue;
    const Spot at{e.PosX + 12, e.PosY + 12};
    const double d = std::hypot(at.X - (PlayerX + 16), at.Y - (PlayerY + 16));
    if (d < nearest) {
      nearest = d;
      f.HasItem = true;
      f.Item = at;
    }
  }
}

Spot Step(Spot p, int dx, int dy) {
  return {std::clamp(p.X + ShipStep * dx, 0.0, 448.0), std::clamp(p.Y + ShipStep * dy, 32.0, 416.0)};
}

// The cost of the ship at `p` on tick t of a path: hits, close passes and the scenery.
double TickCost(Spot p, int t, const Field& f) {
  const double shipL = p.X + HitL, shipT = p.Y + HitT, shipR = p.X + HitR, shipB = p.Y + HitB;
  const double weight = Horizon + 2 - t;  // the sooner, the worse
  double cost = 0;
  for (const Body& b : Bodies) {
    const double l = b.L + b.Vx * t, r = b.R + b.Vx * t;
    const double top = b.T + b.Vy * t, bottom = b.B + b.Vy * t + b.Grow * t;
    if (shipL < r && shipR > l && shipT < bottom && shipB > top) {
      cost += HitCost * weight;
      continue;
    }
    const double gap = std::max({l - shipR, shipL - r, top - shipB, shipT - bottom});
    if (gap < b.Near) cost += (b.Near - gap) * (b.Near - gap) * weight * 0.5;
  }
  if (TerrainArea == -1) {
    const double x = p.X + 16, y = p.Y + 8;
    // The game tests one point; the points round it keep the ship off the scenery's edges.
    if (TerrainAt(x, y, t - 1, f.NoticeTicks)) cost += HitCost * weight;
    for (const Spot d : {Spot{-8, 0}, Spot{8, 0}, Spot{0, -10}, Spot{0, 8}})
      if (TerrainAt(x + d.X, y + d.Y, t - 1, f.NoticeTicks)) cost += 40 * weight;
  }
  return cost;
}

// The scenery in 8 x 8 cells as the pilot sees it this pass: for each column, the lowest deadly
// cell at or above each row, or -1.
constexpr int Cells = 60;
int LowestDeadly[Cells][Cells];  // [column][row]
// Per path end (offset from the ship in steps of 8 pixels): the room the scenery leaves there.
constexpr int Reach = Horizon;
double RoomAt[2 * Reach + 1][2 * Reach + 1];
bool RoomKnown[2 * Reach + 1][2 * Reach + 1];

void ReadScenery(int noticeTicks) {
  for (auto& known : RoomKnown)
    for (bool& k : known) k = false;
  const double speed = LayerSpeed(1);
  for (int c = 0; c < Cells; ++c) {
    for (int r = 0; r < Cells; ++r) {
      const double y = 8 * r + 4;
      const bool deadly = y >= speed * noticeTicks && Deadly(GetPixel(HATBG, 8 * c + 4, y));
      LowestDeadly[c][r] = deadly ? r : (r > 0 ? LowestDeadly[c][r - 1] : -1);
    }
  }
}

// Ticks from now until the scenery coming down reaches the test point (x, y). Beyond what is in
// view nothing is known, so the top of the screen is the nearest the scenery can be.
double TicksClear(double x, double y) {
  const int c = std::clamp(static_cast<int>(x) / 8, 0, Cells - 1), r = std::clamp(static_cast<int>(y) / 8, 0, Cells - 1);
  const int low = LowestDeadly[c][r];
  if (low == r) return 0;
  return (y - (low < 0 ? 0.0 : 8.0 * low + 8)) / LayerSpeed(1);
}

// The most time the ship at the path's end `p` can have under the falling scenery: it may slide
// along its row to either side, as long as every column on the way is still open when it passes.
double RoomAfterPath(Spot p) {
  double best = 0;
  for (int dir = -1; dir <= 1; ++dir) {
    for (int k = 0;; ++k) {
      const double x = p.X + 8 * k * dir;
      if (x < 0 || x > 448 || (dir == 0 && k > 0)) break;
      const double room = TicksClear(x + 16, p.Y + 8) - Horizon - k;
      if (room < 1) break;
      best = std::max(best, room);
    }
  }
  return best;
}

// Scenery coming down onto the path's end sooner than the ship could get out from under it.
double TerrainAheadCost(Spot p, Spot ship) {
  if (TerrainArea != -1 || LayerSpeed(1) <= 0) return 0;
  const int i = std::clamp<int>(Nearest((p.X - ship.X) / 8), -Reach, Reach) + Reach;
  const int j = std::clamp<int>(Nearest((p.Y - ship.Y) / 8), -Reach, Reach) + Reach;
  if (!RoomKnown[i][j]) {
    RoomAt[i][j] = RoomAfterPath(p);
    RoomKnown[i][j] = true;
  }
  // No way out from under it is a hit just after the horizon.
  return RoomAt[i][j] < 1 ? HitCost * 3 : std::max(0.0, TerrainAhead - RoomAt[i][j]) * 60;
}

// Where the path ends: lined up below the target (or at an item), low on the screen, away from the
// sides, on a column the scenery leaves free.
double EndCost(Spot p, Spot ship, const Field& f) {
  double cost = TerrainAheadCost(p, ship);
  if (f.HasItem) {
    cost += 0.8 * std::hypot(f.Item.X - (p.X + 16), f.Item.Y - (p.Y + 16));
  } else {
    cost += 0.6 * std::fabs(p.X + 16 - f.TargetX) + 0.3 * std::fabs(p.Y - HomeY);
  }
  // The sides and the bottom are where a body coming at the ship corners it.
  cost += 4 * (std::max(0.0, 64 - p.X) + std::max(0.0, p.X - 384)) + 4 * std::max(0.0, p.Y - 400);
  // Scenery that falls from beyond the top can only be dodged from where both sides are in reach:
  // the faster it falls, the more the middle is worth.
  if (TerrainArea == -1 && LayerSpeed(1) > 0) cost += 0.1 * LayerSpeed(1) * std::fabs(p.X + 16 - 240);
  return cost;
}

}  // namespace

void ForgetSightings() {
  SeenBullets.Fill({});
  SeenEnemies.Fill({});
}

bool AreaBossInPlay() {
  for (const EnemyRec& e : Enemies)
    if (e.InUse > 0 && e.IsAreaBoss == -1 && e.Kind != 500) return true;
  return false;
}

Steering PlanPath(int noticeTicks, double swayX) {
  Field f{noticeTicks, 240 + swayX, false, {}};
  Bodies.clear();
  LookAtBullets(f);
  LookAtEnemies(f);
  LookAtItems(f);
  if (TerrainArea == -1) ReadScenery(noticeTicks);
  const Spot ship{PlayerX, PlayerY};
  Steering best;
  double bestCost = std::numeric_limits<double>::max();
  // Standing still is tried first, so that it wins a tie.
  static constexpr int Moves[9][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& first : Moves) {
    Spot p = ship;
    double lead = 0;
    for (int t = 1; t <= FirstLeg; ++t) {
      p = Step(p, first[0], first[1]);
      lead += TickCost(p, t, f);
    }
    if (lead >= bestCost) continue;
    for (const auto& second : Moves) {
      Spot q = p;
      double cost = lead;
      for (int t = FirstLeg + 1; t <= Horizon && cost < bestCost; ++t) {
        q = Step(q, second[0], second[1]);
        cost += TickCost(q, t, f);
      }
      if (cost >= bestCost) continue;
      cost += EndCost(q, ship, f);
      if (cost < bestCost) {
        bestCost = cost;
        best = {first[0], first[1]};
      }
    }
  }
  return best;
}
