// The families of enemy kinds. Each family's file holds its kinds' start values (what SpawnEnemy
// gives them beyond the kind table: work values, leg lists) beside their per-frame behaviour, so a
// kind's use of its work fields is written in one place.
#pragma once
#include <cstddef>

#include "core/numeric.h"

struct EnemyRec;

// A kind's start values, called by SpawnEnemy once the kind table's values and the entry point are
// in place, with the kind as spawned (before 4, 5, 27 and 44 take the number they live as).
using StartRule = void (*)(EnemyRec& e, Integer Member, Integer Kind, Integer Slot);
// One frame of a kind's behaviour. Both arguments are UpdateEnemy's: a behaviour may change the kind.
using Behaviour = void (*)(Integer& Slot, Integer& Kind);

struct KindFamily {
  Integer First, Last;
  StartRule Start;
  Behaviour Run;
};

// The family of a kind, or nullptr for a kind no family holds.
const KindFamily* FamilyOf(Integer Kind);

// Flying enemies and formations, kinds 1..60 (flyers.cpp).
void StartFlyer(EnemyRec& e, Integer Member, Integer Kind, Integer Slot);
void RunFlyer(Integer& Slot, Integer& Kind);
// Enemies launched by other enemies and bosses, kinds 80..97 (launched.cpp).
void StartLaunched(EnemyRec& e, Integer Member, Integer Kind, Integer Slot);
void RunLaunched(Integer& Slot, Integer& Kind);
// Ground objects and turrets placed by the map, kinds 100..140 (ground.cpp).
void StartGround(EnemyRec& e, Integer Member, Integer Kind, Integer Slot);
void RunGround(Integer& Slot, Integer& Kind);
// The power-up carriers 300 and 301 (carriers.cpp); they start with the kind table's values alone.
void RunCarrier(Integer& Slot, Integer& Kind);
// Large enemies, kinds 150..165, and the break-up of a destroyed one, 505 (large.cpp).
void StartLargeEnemy(EnemyRec& e, Integer Member, Integer Kind, Integer Slot);
void RunLargeEnemy(Integer& Slot, Integer& Kind);
void RunLargeEnemyBreakUp(Integer& Slot, Integer& Kind);
// Bosses of the regular areas and the arena with their companions and parts, kinds 200..205,
// 215..226, 235 and 250..266, and the dying sequences of every boss (500) and boss part (501)
// (bosses.cpp).
void StartBoss(EnemyRec& e, Integer Member, Integer Kind, Integer Slot);
void RunBoss(Integer& Slot, Integer& Kind);
void RunBossDying(Integer& Slot, Integer& Kind);
// Bosses of the final areas with their parts and escorts, kinds 170, 171, 210..212, 230, 231,
// 240..243 and 270..274 (final_bosses.cpp).
void StartFinalBoss(EnemyRec& e, Integer Member, Integer Kind, Integer Slot);
void RunFinalBoss(Integer& Slot, Integer& Kind);

// A row of a family's own kind table: the start values and the behaviour of a run of kinds.
struct KindRow {
  Integer First, Last;
  void (*Start)(EnemyRec& e, Integer Member, Integer Kind);
  void (*Run)(Integer Slot, EnemyRec& e);
};

// The row of a family's table that holds Kind, or nullptr.
template <size_t N>
const KindRow* FindRow(const KindRow (&rows)[N], Integer Kind) {
  for (const KindRow& row : rows)
    if (Kind >= row.First && Kind <= row.Last) return &row;
  return nullptr;
}

// The start rule and the behaviour of the row that holds Kind, where it has them.
template <size_t N>
void StartFromRow(const KindRow (&rows)[N], EnemyRec& e, Integer Member, Integer Kind) {
  if (const KindRow* row = FindRow(rows, Kind); row && row->Start) row->Start(e, Member, Kind);
}
template <size_t N>
void RunFromRow(const KindRow (&rows)[N], Integer Slot, EnemyRec& e, Integer Kind) {
  if (const KindRow* row = FindRow(rows, Kind); row && row->Run) row->Run(Slot, e);
}
