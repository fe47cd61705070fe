// What the bosses of every area share: finding the boss, the entry, the parts' place on it, the
// phase threshold, the position trails of the bosses with a body, and the forms that come back.
#pragma once
#include <algorithm>
#include <cstddef>

#include "enemies/state.h"
#include "core/numeric.h"

// The hit points below which a boss fights on in its second phase: half of them on the two
// hardest levels, a third otherwise.
Integer PhaseThreshold(Integer HitPoints);
// The boss (or the walking fortress's body) that parts and escorts follow.
EnemyRec& AreaBoss();
// Whether a boss has fallen below its phase threshold.
inline bool InSecondPhase(const EnemyRec& boss) { return boss.Work(13) == 1; }
// The cell column of the big bosses and their parts: 0 and 1 by turns, four frames each, while
// PhaseOf is in its first phase; 2 and 3 in its second.
Integer BossCell(const EnemyRec& PhaseOf);
// A boss's entry: falls by its VelY until past Post, then stands there and can be hurt. True on the
// frame it arrives.
bool FallToPost(EnemyRec& e, double Post);
// A part stays at an offset from its boss, and flashes when the boss is hit.
void PlaceOnBoss(EnemyRec& part, double dx, double dy);
// The offset of a part by its member number (kept in Work(5)); a member past the list takes the last.
template <std::size_t N>
double ByMember(const double (&offsets)[N], Integer member) {
  return offsets[std::clamp<int>(member, 0, static_cast<int>(N) - 1)];
}
// A trail row filled with one point, so that the segments start on their head.
void FillTrail(Integer Row, double X, double Y);
// A segment's place: entry Index (taken round the ring of 64) of trail Row.
void FollowTrail(EnemyRec& e, Integer Row, Integer Index);

// At the end of a boss's dying sequence (final_bosses.cpp): the orb cannon comes back as its core
// (231), the fortress cannon as its remains (242), the last boss as its falling wreck (243). False
// for every other boss, which is then simply gone.
bool RiseAgain(Integer Slot);
