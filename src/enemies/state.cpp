/*
 * Holds the enemy pool, its draw order and the boss position trails, with a reset that empties all
 * of them and a dump that writes their contents out.
 */
#include "enemies/state.h"

#include "platform/dump.h"

SpecArray<EnemyRec, 0, 30> Enemies;
SpecArray<Integer, 0, 30> EnemyOrder;
SpecArray2<double, 0, 5, 0, 64> TrailX;
SpecArray2<double, 0, 5, 0, 64> TrailY;

void ResetEnemyState() {
  Enemies = {};
  TrailX = {};
  TrailY = {};
  // Bounds are inclusive, so this fills all 31 entries 0..30 with their own index: slot i draws at
  // place i.
  for (int i = 0; i <= 30; ++i) EnemyOrder(i) = static_cast<Integer>(i);
}

void DumpEnemyState(StateDump& d) {
  // Only records with both InUse and Kind nonzero are written, so a record in use with Kind 0 is
  // skipped like a free one.
  d.Pool("Enemies", Enemies, [](const EnemyRec& e) { return e.InUse != 0 && e.Kind != 0; },
         [](StateDump& s, const EnemyRec& r) {
           s.Member("PosX", r.PosX);
           s.Member("PosY", r.PosY);
           s.Member("VelX", r.VelX);
           s.Member("VelY", r.VelY);
           s.Member("Width", r.Width);
           s.Member("Height", r.Height);
           s.Member("HitLeft", r.HitLeft);
           s.Member("HitTop", r.HitTop);
           s.Member("HitRight", r.HitRight);
           s.Member("HitBottom", r.HitBottom);
           s.Member("Sheet", r.Sheet);
           s.Member("InUse", r.InUse);
           s.Member("HitPoints", r.HitPoints);
           s.Member("IsAreaBoss", r.IsAreaBoss);
           s.Member("Score", r.Score);
           s.Member("Kind", r.Kind);
           s.Member("FrameRow", r.FrameRow);
           s.Member("FrameCol", r.FrameCol);
           // The Work, WorkD and Leg arrays are written whole, each element included.
           s.MemberArray("Work", r.Work);
           s.MemberArray("WorkD", r.WorkD);
           s.Member("Intangible", r.Intangible);
           s.Member("Targetable", r.Targetable);
           s.Member("Damageable", r.Damageable);
           s.Member("ShootsBack", r.ShootsBack);
           s.Member("NoContact", r.NoContact);
           s.Member("DeathMode", r.DeathMode);
           s.Member("Depth", r.Depth);
           s.MemberArray("LegDX", r.LegDX);
           s.MemberArray("LegDY", r.LegDY);
           s.MemberArray("LegTime", r.LegTime);
         });
  // Order and trails are written in full, without the pool's filter, since their entries have no
  // in-use flag.
  d.Array("EnemyOrder", EnemyOrder);
  d.Array("TrailX", TrailX);
  d.Array("TrailY", TrailY);
}
