#include "enemies/families.h"

namespace {

// Every kind an enemy can be, by family, the dying states included. A kind no family holds has
// only the common start values and takes part only in the contact test.
constexpr KindFamily Families[] = {
    {1, 60, StartFlyer, RunFlyer},               // flying enemies and formations
    {80, 97, StartLaunched, RunLaunched},        // launched enemies
    {100, 140, StartGround, RunGround},          // ground objects and turrets
    {150, 165, StartLargeEnemy, RunLargeEnemy},  // large enemies
    {170, 171, StartFinalBoss, RunFinalBoss},    // the snake of the area-8 boss's core
    {200, 205, StartBoss, RunBoss},              // area 6's burrower and its turrets, the arena's boss
    {210, 212, StartFinalBoss, RunFinalBoss},    // area 9's fortress and its escorts
    {215, 226, StartBoss, RunBoss},              // the bosses of areas 5, 3, 1 and 4
    {230, 231, StartFinalBoss, RunFinalBoss},    // area 8's orb cannon and its core
    {235, 235, StartBoss, RunBoss},              // area 2's boss
    {240, 243, StartFinalBoss, RunFinalBoss},    // area 10's cannon, last boss and what is left of them
    {250, 266, StartBoss, RunBoss},              // the parts of the regular bosses
    {270, 274, StartFinalBoss, RunFinalBoss},    // area 10's walking fortress
    {300, 301, nullptr, RunCarrier},             // power-up carriers
    {500, 501, nullptr, RunBossDying},           // a dying area boss, a dying boss part
    {505, 505, nullptr, RunLargeEnemyBreakUp},   // a dying large enemy
};

}  // namespace

const KindFamily* FamilyOf(Integer Kind) {
  for (const KindFamily& family : Families)
    if (Kind >= family.First && Kind <= family.Last) return &family;
  return nullptr;
}
