#include "enemies/effects.h"

#include <cmath>

#include "enemies/pool.h"
#include "enemies/state.h"
#include "core/geometry.h"
#include "core/random.h"
#include "game/state.h"
#include "stages/state.h"

namespace {

// How an effect kind starts: its place and motion.
enum class Start {
  OnShot,         // centred on the player's shot Where
  EnemyBlast,     // at the centre of a 32-pixel enemy, moving on with the enemy's velocity
  DroppedItem,    // centred on the enemy, falling (in the final areas placed above the ship instead)
  MapItem,        // entering at the top of map column Where, riding the front layer
  FallingItem,    // centred on the enemy, falling
  ItemAboveShip,  // at the top edge above the ship, falling
  ThrownItem,     // thrown out of the lost ship, spread by Where
  ExtraShip,      // centred on the enemy, falling, or rising when it starts low
  Drifting,       // centred on the enemy, drifting slowly
  Scattered,      // centred on the enemy, displaced at random
  NearBottom,     // anywhere near the bottom of the field
  OnEnemy,        // centred on the enemy, still
  ShipBlast,      // at the ship, drifting slowly
  Debris,         // where the enemy bullet Where was
  Caption,        // centred on the ship, rising
  Multiplier,     // centred on the enemy, rising
  ShardLeft,      // the left half of a broken boss
  ShardRight,     // its right half
};

struct EffectKindRec {
  Integer Kind;
  Integer Sheet;
  Integer Width, Height;
  Integer FrameRow;
  Start How;
};

constexpr EffectKindRec EffectKinds[] = {
    {1, 3, 96, 96, 0, Start::OnShot},
    {2, 4, 96, 96, 0, Start::EnemyBlast},
    {3, 1, 24, 24, 2, Start::DroppedItem},
    {4, 1, 24, 24, 0, Start::MapItem},
    {5, 1, 24, 24, 0, Start::FallingItem},
    {6, 1, 24, 24, 0, Start::ItemAboveShip},
    {7, 1, 24, 24, 0, Start::ThrownItem},
    {8, 1, 24, 24, 1, Start::ExtraShip},
    {9, 1, 24, 24, 1, Start::MapItem},
    {10, 9, 96, 96, 0, Start::Drifting},
    {11, 4, 96, 96, 0, Start::Scattered},
    {12, 9, 96, 96, 0, Start::NearBottom},
    {13, 29, 96, 96, 0, Start::OnEnemy},
    {14, 1, 24, 24, 3, Start::MapItem},
    {15, 3, 96, 96, 0, Start::ShipBlast},
    {16, 23, 24, 24, 1, Start::Debris},
    {17, 20, 24, 24, 1, Start::Debris},
    {18, 24, 24, 24, 1, Start::Debris},
    {20, 39, 100, 15, 0, Start::Caption},
    {21, 39, 50, 15, 1, Start::Caption},
    {22, 39, 40, 15, 2, Start::Caption},
    {23, 39, 60, 15, 3, Start::Caption},
    {24, 39, 40, 15, 4, Start::Caption},
    {25, 8, 30, 15, 0, Start::Multiplier},
    {26, 8, 30, 15, 1, Start::Multiplier},
    {27, 8, 30, 15, 0, Start::Multiplier},
    {28, 8, 30, 15, 3, Start::Multiplier},
    {29, 8, 30, 15, 4, Start::Multiplier},
    {30, 25, 48, 96, 0, Start::ShardLeft},
    {31, 25, 48, 96, 0, Start::ShardRight},
};

// The seven directions of a slowly drifting explosion.
constexpr double DriftX[] = {1, 1, 0, -1, -1, 0, 1};
constexpr double DriftY[] = {0, -1, -1, -1, 0, 1, 1};

// The step by which a dropped extra ship or a thrown power item turns: one turn in 150 frames,
// the step a thrown item also settles to after its bounce.
constexpr double ItemSpinStep = 2 * (2 * Pi / 300);

void CentreOnEnemy(EffectRec& fx, Integer slot) {
  const EnemyRec& e = Enemies(slot);
  fx.PosX = e.PosX + Half(e.Width) - Half(fx.Width);
  fx.PosY = e.PosY + Half(e.Height) - Half(fx.Height);
}

void Drift(EffectRec& fx) {
  const Integer d = RandomInt(0, 6);
  fx.VelX = DriftX[d];
  fx.VelY = DriftY[d];
}

void Place(EffectRec& fx, Integer Where, Start how) {
  switch (how) {
    case Start::OnShot: {
      const ShotRec& s = Shots(Where);
      fx.PosX = s.PosX + Half(s.Width) - Half(fx.Width);
      fx.PosY = s.PosY + Half(s.Height) - Half(fx.Height);
      break;
    }
    case Start::EnemyBlast: {
      const EnemyRec& e = Enemies(Where);
      fx.PosX = e.PosX + 16 - 48;
      fx.PosY = e.PosY + 16 - 48;
      fx.VelX = e.VelX;
      fx.VelY = e.VelY;
      break;
    }
    case Start::DroppedItem:
      if (AreaId >= 8) {
        fx.PosX = PlayerX + 16 - 12;
        fx.PosY = 0;
      } else {
        CentreOnEnemy(fx, Where);
        fx.VelY = 3;
      }
      break;
    case Start::MapItem:
      fx.PosX = 32 * Where;
      fx.PosY = -(32 + LayerSpeed(1));
      fx.VelY = LayerSpeed(1);
      break;
    case Start::FallingItem:
      CentreOnEnemy(fx, Where);
      fx.VelY = 3;
      break;
    case Start::ItemAboveShip:
      fx.PosX = PlayerX + 16 - 12;
      fx.PosY = 0;
      fx.VelY = 3;
      break;
    case Start::ThrownItem:
      // Thrown from the middle of the ship that was lost.
      fx.PosX = PlayerX + 16 - 12;
      fx.PosY = PlayerY + 16 - 12;
      if (Where == 1) fx.VelX = RandomInt(-5, -2);
      if (Where == 2) fx.VelX = RandomInt(2, 5);
      fx.VelY = RandomInt(-10, -5);
      fx.WorkI(5) = 1;
      break;
    case Start::ExtraShip:
      CentreOnEnemy(fx, Where);
      fx.VelY = fx.PosY > 380 ? -3 : 3;
      break;
    case Start::Drifting:
      CentreOnEnemy(fx, Where);
      Drift(fx);
      fx.WorkI(2) = RandomInt(5, 20);
      break;
    case Start::Scattered:
      CentreOnEnemy(fx, Where);
      fx.PosX += RandomInt(-40, 40);
      fx.PosY += RandomInt(-40, 40);
      break;
    case Start::NearBottom:
      fx.PosX = RandomInt(0, 450);
      fx.PosY = RandomInt(350, 470);
      break;
    case Start::OnEnemy:
      CentreOnEnemy(fx, Where);
      fx.FrameCol = 1;
      break;
    case Start::ShipBlast:
      fx.PosX = PlayerX + 16 - 48;
      fx.PosY = PlayerY;
      Drift(fx);
      fx.WorkI(2) = RandomInt(3, 10);
      break;
    case Start::Debris:
      fx.PosX = EnemyShots(Where).PosX;
      fx.PosY = EnemyShots(Where).PosY;
      break;
    case Start::Caption:
      fx.PosX = PlayerX + 16 - Half(fx.Width);
      fx.PosY = PlayerY;
      fx.WorkI(7) = fx.Width;
      fx.WorkI(8) = fx.Height;
      break;
    case Start::Multiplier: {
      const EnemyRec& e = Enemies(Where);
      fx.PosX = e.PosX + Half(e.Width) - Half(fx.Width);
      fx.PosY = e.PosY;
      fx.VelY = -1;
      fx.WorkI(7) = 30;
      fx.WorkI(8) = 15;
      fx.Depth = 50;
      break;
    }
    case Start::ShardLeft:
      fx.PosX = Enemies(Where).PosX - 16;
      fx.PosY = Enemies(Where).PosY - 16;
      fx.VelX = -1;
      fx.VelY = -4;
      break;
    case Start::ShardRight:
      fx.PosX = Enemies(Where).PosX - 16 + 48;
      fx.PosY = Enemies(Where).PosY - 16;
      fx.FrameCol = 1;
      fx.VelX = 1;
      fx.VelY = -4;
      break;
  }
}

bool IsItem(Integer kind) { return (kind >= 3 && kind <= 9) || kind == 14; }

}  // namespace

void SpawnEffect(Integer Where, Integer EffectKind) {
  const EffectKindRec* spec = nullptr;
  for (const EffectKindRec& k : EffectKinds)
    if (k.Kind == EffectKind) spec = &k;
  if (!spec) return;  // no such effect: nothing to start
  Integer slot = -1;
  for (Integer i = 0; i <= 29 && slot < 0; ++i)
    if (Effects(i).InUse == 0) slot = i;
  if (slot < 0) return;

  EffectRec& fx = Effects(slot);
  fx.InUse = 1;
  fx.PosX = fx.PosY = fx.VelX = fx.VelY = 0;
  fx.FrameCol = fx.FrameRow = 0;
  fx.WorkI = {};
  // The spin values are cleared too, so an item never turns with the step of the slot's last user.
  fx.WorkD = {};
  fx.Depth = 15;
  fx.Kind = EffectKind;
  fx.Sheet = spec->Sheet;
  fx.Width = spec->Width;
  fx.Height = spec->Height;
  fx.FrameRow = spec->FrameRow;
  Place(fx, Where, spec->How);
  if (IsItem(EffectKind)) {
    fx.WorkD(1) = RandomInt(0, 1) == 1 ? Pi : 0.0;
    if (EffectKind >= 7 && EffectKind <= 9) fx.WorkD(2) = ItemSpinStep;
  }
  SortDrawOrder(1);
}
