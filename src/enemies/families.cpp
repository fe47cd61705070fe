#include "enemies/families.h"

namespace {

// Every kind an enemy can be, by family, the dying states included. A family whose behaviour has
// not been written yet has none: its enemies keep their start values and take part only in the
// contact test.
constexpr KindFamily Families[] = {
    {1, 60, StartFlyer, nullptr},           // flying enemies and formations
    {80, 97, StartLaunched, nullptr},       // launched enemies
    {100, 140, StartGround, nullptr},       // ground objects and turrets
    {150, 165, StartLargeOrBoss, nullptr},  // large enemies
    {170, 171, StartLargeOrBoss, nullptr},  // the snake of the area-8 boss's second form
    {200, 274, StartLargeOrBoss, nullptr},  // area bosses, their companions and parts
    {300, 301, nullptr, RunCarrier},        // power-up carriers
    {500, 501, nullptr, nullptr},           // a dying area boss, a dying boss part
    {505, 505, nullptr, nullptr},           // a dying large enemy
};

}  // namespace

const KindFamily* FamilyOf(Integer Kind) {
  for (const KindFamily& family : Families)
    if (Kind >= family.First && Kind <= family.Last) return &family;
  return nullptr;
}
