// The enemy pool and its draw order.
#pragma once
#include "core/numeric.h"

class StateDump;

struct EnemyRec {
  double PosX, PosY;
  double VelX, VelY;
  Integer Width, Height;
  double HitLeft, HitTop;
  Integer HitRight, HitBottom;
  Integer Sheet;
  Integer InUse;
  Integer HitPoints;
  Integer IsAreaBoss;
  Integer Score;
  Integer Kind;
  Integer FrameRow;
  Integer FrameCol;
  SpecArray<Integer, 0, 15> Work;  // Work(15) is the hit-flash timer
  SpecArray<double, 0, 9> WorkD;
  Integer Intangible;
  Integer Targetable;
  Integer Damageable;
  Integer ShootsBack;
  Integer NoContact;
  Integer DeathMode;
  Integer Depth;
  SpecArray<Integer, 0, 9> LegDX;
  SpecArray<Integer, 0, 9> LegDY;
  SpecArray<Integer, 0, 9> LegTime;
};

extern SpecArray<EnemyRec, 0, 30> Enemies;
extern SpecArray<Integer, 0, 30> EnemyOrder;

// Position trails (row, entry) of the bosses whose bodies follow their heads: each head writes one
// entry a frame into its row as a ring of 64, and each segment reads the entry some frames back.
extern SpecArray2<double, 0, 5, 0, 64> TrailX;
extern SpecArray2<double, 0, 5, 0, 64> TrailY;

void ResetEnemyState();
void DumpEnemyState(StateDump& dump);
