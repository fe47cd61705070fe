// The credits roll: the timing of every card, the last card's press, then the hint screen.
#include <vector>

#include "platform/screens.h"
#include "platform/surface.h"
#include "stages/state.h"
#include "story/scenes.h"
#include "story/story_test.h"

namespace {

class Credits : public StoryTest {};

TEST_F(Credits, EveryCardEntersIn38FramesStays201AndLeavesIn32AndTheLastWaitsForAFreshPress) {
  EXPECT_EQ(CreditsCardCount(), 14);
  Begin(SceneCredits, 2, 1);
  // The fire button is held from the screen before and through the whole roll.
  Hold("z");
  Pass();  // step 0: the music, the wipe, the first card at the right
  EXPECT_EQ(Music().back(), 20);
  for (int card = 0; card <= 13; ++card) {
    SCOPED_TRACE(card);
    ASSERT_EQ(WorkDbl(1), card);
    int entering = 0, staying = 0, leaving = 0;
    // Frames drawn with the card still moving in, then at rest, then moving out.
    for (; PlayerY == 0 && entering < 100; ++entering) Pass();
    for (; PlayerY == 1 && staying < 400; ++staying) {
      Pass();
      EXPECT_EQ(PlayerX, 0);
    }
    // At rest, the whole card is on the screen: nothing runs off its sides.
    for (int y = 0; y < 480; ++y)
      for (int x : {0, 1, 478, 479}) ASSERT_EQ(GetPixel(MSCREEN, x, y), 0u) << x << "," << y;
    EXPECT_EQ(entering, 38);
    EXPECT_EQ(staying, 201);
    if (card == 13) break;
    for (; WorkDbl(1) == card && leaving < 100; ++leaving) Pass();
    EXPECT_EQ(leaving, 32);
  }
  // The last card stays while the button is still held, and while nothing is pressed.
  EXPECT_EQ(PlayerY, 3);
  EXPECT_FALSE(RunUntil([] { return SceneNo != SceneCredits; }, 100, "z"));
  EXPECT_FALSE(RunUntil([] { return SceneNo != SceneCredits; }, 10));
  EXPECT_EQ(PlayerX, 0);
  EXPECT_TRUE(RunUntil([] { return SceneNo != SceneCredits; }, 10, "z"));
  EXPECT_EQ(SceneNo, SceneInfo);
  EXPECT_EQ(WorkDbl(0), 0);
  EXPECT_EQ(Music().back(), 0);
}

}  // namespace
