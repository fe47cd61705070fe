// The course select and the area select: the shuffle, the cursors and what each choice writes.
#include <algorithm>
#include <set>
#include <vector>

#include "common/game_test.h"
#include "game/state.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "stages/state.h"

namespace {

class Selects : public ScreenTest {};

// The four areas each course shuffles into slots 1 to 4, sorted: course 0 lacks 1 and 2, course 1
// lacks 3 and 4, course 2 lacks 5 and 6.
const std::vector<Integer> CourseAreas[3] = {{3, 4, 5, 6}, {1, 2, 5, 6}, {1, 2, 3, 4}};

TEST_F(Selects, EachOpeningShufflesEveryCourseAndKeepsItsLastTwoSlots) {
  std::set<std::vector<Integer>> ordersOfA;
  for (int opening = 0; opening < 20; ++opening) {
    Enter(SceneCourseSelect);
    for (int c = 0; c <= 2; ++c) {
      std::vector<Integer> slots;
      for (int j = 1; j <= 4; ++j) slots.push_back(static_cast<Integer>(CourseData(j, c)));
      // Recorded before the sort below, which would erase the order.
      if (c == 0) ordersOfA.insert(slots);
      std::sort(slots.begin(), slots.end());
      EXPECT_EQ(slots, CourseAreas[c]) << "each area exactly once, course " << c;
      EXPECT_EQ(CourseData(5, c), 7);
      // Slot 6 depends on the course: course 2 gives 10.
      EXPECT_EQ(CourseData(6, c), 8 + c);
    }
  }
  // More than five different orders of course A across twenty openings shows that the shuffle runs
  // anew on each opening.
  EXPECT_GT(ordersOfA.size(), 5u) << "the orders change from one opening to the next";
}

TEST_F(Selects, TheCourseCursorWraps) {
  Enter(SceneCourseSelect);
  struct Case {
    Integer From;
    const char* Key;
    Integer To;
  };
  // A wrap from the top up, a wrap from the bottom down, and one plain step; each move plays sound
  // 9 once.
  for (const Case& c : {Case{0, "up", 2}, Case{2, "down", 0}, Case{1, "down", 2}}) {
    MenuSel(0) = c.From;
    const int sounds = CountLogged("event=sound n=9");
    Press(c.Key);
    EXPECT_EQ(MenuSel(0), c.To) << c.Key << " from " << c.From;
    EXPECT_EQ(CountLogged("event=sound n=9") - sounds, 1);
  }
}

TEST_F(Selects, AChosenCourseFillsTheSlotsAndLeadsToThePrologue) {
  Enter(SceneCourseSelect);
  // Moves the cursor from course 0 to course 1, so slot 6 must hold 8 + 1 = 9.
  Press("down");
  // Made non-zero so that the choice is seen to reset it.
  WorkInt(3) = 5;
  Press("z");
  ASSERT_TRUE(RunUntil([] { return SceneNo == ScenePrologue; }, 5));
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(AreaOrder(j), CourseData(j, 1)) << j;
  EXPECT_EQ(AreaOrder(6), 9);
  EXPECT_EQ(WorkInt(3), 0);
  EXPECT_EQ(WorkDbl(0), 0);
  EXPECT_EQ(CountLogged("event=sound n=10"), 1);
}

// With the area display off the four regular areas show the covered picture; the arena shows.
TEST_F(Selects, TheAreaDisplayOptionCoversTheRegularAreas) {
  for (Integer hidden : {0, 1}) {
    Options(3) = hidden;
    Enter(SceneCourseSelect, 3);
    for (int j = 1; j <= 5; ++j) {
      const bool covered = hidden == 1 && j <= 4;
      // Slot 5 is never covered. The sample point is 35 pixels into slot j's picture, which starts
      // 70 pixels after the previous one: j = 3 gives x = 64 + 140 + 35 = 239.
      const Surface& shown = AREGRA(covered ? 11 : static_cast<int>(CourseData(j, 0)));
      // The middle of the picture of slot j of course A.
      EXPECT_EQ(GetPixel(MSCREEN, 64 + 70 * (j - 1) + 35, 135), GetPixel(shown, 35, 35)) << hidden << " " << j;
    }
  }
}

TEST_F(Selects, TheAreaGridStopsAtItsEdgesAndPlaysTheChosenAreaAlone) {
  // Made non-zero to show that entering the area select clears it.
  AreaOrder(3) = 4;
  Enter(SceneAreaSelect);
  EXPECT_EQ(AreaOrder(3), 0);
  EXPECT_EQ(AreaOrder(5), 7);
  // Row y, column x holds area 3y + x + 1, so row 0 holds areas 1 to 3 and row 1 holds areas 4 to
  // 6.
  for (int y = 0; y <= 1; ++y)
    for (int x = 0; x <= 2; ++x) EXPECT_EQ(CourseData(x, y), 3 * y + x + 1);
  struct Case {
    const char* Key;
    double X, Y;
    int Sounds;
  };
  // Presses against an edge leave the cursor where it is and play no sound. Each real step plays
  // sound 9 once.
  const Case moves[] = {{"left", 0, 0, 0}, {"up", 0, 0, 0},   {"right", 1, 0, 1}, {"right", 2, 0, 1},
                        {"right", 2, 0, 0}, {"down", 2, 1, 1}, {"down", 2, 1, 0}};
  for (const Case& m : moves) {
    const int sounds = CountLogged("event=sound n=9");
    Press(m.Key);
    EXPECT_EQ(PlayerX, m.X) << m.Key;
    EXPECT_EQ(PlayerY, m.Y) << m.Key;
    EXPECT_EQ(CountLogged("event=sound n=9") - sounds, m.Sounds) << m.Key;
  }
  Press("z");
  ASSERT_TRUE(RunUntil([] { return SceneNo == ScenePrologue; }, 5));
  // The cursor ends at (2, 1), area 3 + 2 + 1 = 6. Slot 1 holds it, slot 5 keeps 7, and every
  // other slot is 0.
  const Integer expected[7] = {0, 6, 0, 0, 0, 7, 0};
  for (int j = 0; j <= 6; ++j) EXPECT_EQ(AreaOrder(j), expected[j]) << j;
}

}  // namespace
