// The power-up carriers, kinds 300 and 301: they fall through the field swinging their picture, and
// release their item when shot down (the effect is started by the destruction).
#include "enemies/families.h"
#include "enemies/moves.h"
#include "enemies/state.h"

namespace {

// The swing forth and back through the five cells, one step every third frame.
constexpr Integer SwingCells[] = {1, 2, 3, 4, 3, 2, 1};

}  // namespace

void RunCarrier(Integer& Slot, Integer&) {
  EnemyRec& e = Enemies(Slot);
  e.PosY += e.VelY;
  e.Work(3) = static_cast<Integer>(e.Work(3) + 1);
  if (e.Work(3) % 3 == 0 && e.Work(3) <= 21) e.FrameCol = SwingCells[e.Work(3) / 3 - 1];
  if (e.Work(3) >= 24) {
    e.FrameCol = 0;
    e.Work(3) = 0;
  }
  OffScreenTest(Slot);
}
