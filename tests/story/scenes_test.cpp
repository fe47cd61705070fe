// The story screens played through the main loop: set-up, skip, the story option, the routes and
// endings, the hint table and the way out of each screen.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "platform/surface.h"
#include "stages/state.h"
#include "story/message.h"
#include "story/scenes.h"
#include "story/script.h"
#include "story/story_test.h"

namespace {

// Fixture with nothing of its own; every test drives the real main loop through StoryTest's Begin,
// Hold, Pass, RunUntil and Step.
class StoryScenes : public StoryTest {};

// Limit is the step a skip jumps to and Steps the steps to skip from; first a skip held on the
// set-up pass is checked, then for each step one pass runs with no keys, the step is forced and
// one pass runs with shift held.
TEST_F(StoryScenes, HoldingTheSecondButtonSkipsFromAnyStepButTheFirst) {
  const struct {
    int Scene;
    int Limit;
    std::vector<int> Steps;  // steps to skip from
  } cases[] = {
      {ScenePrologue, 490, {9, 13, 60, 489}},
      {SceneFinalStory, 949, {10, 16, 303, 948}},
      {SceneEnding, 949, {51, 130, 705, 948}},
      {SceneInfo, 490, {50, 100, 489}},
  };
  for (const auto& c : cases) {
    // The same expectations run for four scenes, so the scene number is added to any failure's
    // message.
    SCOPED_TRACE(c.Scene);
    // Step 0 always sets the screen up; the skip comes on the same pass.
    Begin(c.Scene, 1);
    Hold("shift");
    Pass();
    EXPECT_TRUE(MeswiVisible);
    EXPECT_EQ(Step(), c.Limit);
    for (int from : c.Steps) {
      SCOPED_TRACE(from);
      Begin(c.Scene, 1);
      // With no keys the first pass only sets the screen up, so the skip is tested from the forced
      // step below and not from step 0.
      Hold("");
      Pass();
      // Step() rounds WorkDbl(0), so writing it puts the screen at that step without playing up to
      // it; for example from 303 the final story's skip must still land on 949.
      WorkDbl(0) = from;
      Hold("shift");
      // Set only for the final story, so the check after the pass shows that this scene's skip
      // clears it.
      if (c.Scene == SceneFinalStory) Button(11) = 1;  // as the message window last read it
      Pass();
      EXPECT_EQ(Step(), c.Limit);
      if (c.Scene == SceneFinalStory) {
        EXPECT_EQ(Button(11), 0);
      }
    }
  }
}

TEST_F(StoryScenes, TheLeftPortraitIsMirroredAndTheRightOneIsNot) {
  // A portrait that is red on its left half and blue on its right half.
  Surface face;
  CreateSurface(face, 150, 150);
  FillBox(face, 0, 0, 74, 149, RGB(255, 0, 0));
  FillBox(face, 75, 0, 149, 149, RGB(0, 0, 255));
  // The portrait is saved under the temporary Folder and the data folder is pointed there, so the
  // draw reads this two-coloured face.
  std::filesystem::create_directory(Folder + "/pictures");
  std::filesystem::create_directory(Folder + "/pictures/pic");
  ASSERT_TRUE(SavePng(face, (Folder + "/pictures/pic/face_1.png").c_str()));
  SetDataFolder(Folder + "/pictures");
  UnloadPictures();
  DrawStoryPicture(0, 1, 0, 1, 0);
  // Left square 41..190, right square 290..439, both from y 115.
  EXPECT_EQ(GetPixel(DISPLAY, 60, 190), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(DISPLAY, 170, 190), RGB(255, 0, 0));
  // The right square is 290..439: 310 in its left half reads red and 420 in its right half reads
  // blue, as the file was drawn.
  EXPECT_EQ(GetPixel(DISPLAY, 310, 190), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(DISPLAY, 420, 190), RGB(0, 0, 255));
  // Outlines around both and none around a black picture area.
  EXPECT_EQ(GetPixel(DISPLAY, 40, 190), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(DISPLAY, 440, 190), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(DISPLAY, 30, 60), RGB(0, 0, 0));
  UnloadPictures();
}

TEST_F(StoryScenes, WithoutTheStoryOrInPracticeTheAreaStartsOnTheSecondPass) {
  const struct {
    int StoryOff, Practice;
  } cases[] = {{1, 0}, {0, 1}};
  for (const auto& c : cases) {
    // Begin runs again for each case, so the two flags are tried one at a time.
    Begin(ScenePrologue, 2, 1);
    Options(1) = static_cast<Integer>(c.StoryOff);
    PracticeMode = static_cast<Integer>(c.Practice);
    Pass();
    EXPECT_FALSE(MeswiVisible);
    EXPECT_EQ(SceneNo, ScenePrologue);
    // The first pass leaves the scene and window untouched; only the second starts the game at the
    // course's first area with the step back at 0.
    Pass();
    EXPECT_EQ(SceneNo, SceneGame);
    EXPECT_EQ(AreaId, AreaOrder(1));
    EXPECT_EQ(Step(), 0);
  }
}

// Route 1 is used, so difficulties 0 and 2 start area 9 (8 plus the route) while 3 and 4 go back
// to the title.
TEST_F(StoryScenes, WithoutTheStoryTheFinalAreaStartsOrAnEasyGameEnds) {
  const struct {
    int Difficulty, Scene;
  } cases[] = {{0, SceneGame}, {2, SceneGame}, {3, SceneTitle}, {4, SceneTitle}};
  for (const auto& c : cases) {
    Begin(SceneFinalStory, 1, 1, c.Difficulty);
    Options(1) = 1;
    Pass();
    Pass();
    EXPECT_EQ(SceneNo, c.Scene) << c.Difficulty;
    EXPECT_FALSE(MeswiVisible);
    if (c.Scene == SceneGame) {
      EXPECT_EQ(AreaId, 9);
    }
  }
}

TEST_F(StoryScenes, EachPilotHasItsOwnPrologueAndEveryOneStartsTheFirstArea) {
  // first holds the step each pilot's prologue shows after the set-up pass, closing a later step
  // of that pilot's story, both indexed by pilot minus one.
  const int first[] = {9, 150, 300};
  const int closing[] = {65, 70, 75};
  for (int pilot = 1; pilot <= 3; ++pilot) {
    SCOPED_TRACE(pilot);
    Begin(ScenePrologue, pilot, 2);
    Pass();
    EXPECT_EQ(Step(), first[pilot - 1]);
    // The limit is large because messages type out pass by pass while z is held.
    EXPECT_TRUE(RunUntil([&] { return Step() == closing[pilot - 1]; }, 20000, "z"));
    EXPECT_TRUE(RunUntil([] { return SceneNo == SceneGame; }, 2000, "z"));
    EXPECT_FALSE(MeswiVisible);
    EXPECT_EQ(AreaId, AreaOrder(1));
    EXPECT_EQ(CourseSlot, 1);
  }
}

TEST_F(StoryScenes, EveryRouteHasItsCrisisAndLeadsIntoItsFinalArea) {
  // Indexed by route; each pilot on that route must reach the same crisis step, and the area
  // started is 8 plus the route: 8, 9 or 10.
  const int crisis[] = {52, 302, 592};
  for (int route = 0; route <= 2; ++route)
    for (int pilot = 1; pilot <= 3; ++pilot) {
      SCOPED_TRACE("pilot " + std::to_string(pilot) + " route " + std::to_string(route));
      Begin(SceneFinalStory, pilot, route);
      EXPECT_TRUE(RunUntil([&] { return Step() == crisis[route]; }, 2000, "z"));
      EXPECT_TRUE(RunUntil([] { return SceneNo == SceneGame; }, 20000, "z"));
      EXPECT_EQ(AreaId, 8 + route);
      EXPECT_EQ(CourseSlot, 6);
      EXPECT_FALSE(MeswiVisible);
    }
}

TEST_F(StoryScenes, OnEasyAndPracticeTheStoryEndsToBeContinuedAndReturnsToTheTitle) {
  for (int difficulty : {3, 4}) {
    Begin(SceneFinalStory, 2, 0, difficulty);
    EXPECT_TRUE(RunUntil([&] { return Step() == 801; }, 2000, "z"));
    // Phase 3 is the message fully typed; the expected text keeps its "&", the break placed by
    // hand.
    EXPECT_TRUE(RunUntil([] { return MessagePhase() == 3; }, 200, "z"));
    EXPECT_EQ(MessageText(1), "ＴＯ　ＢＥ　&ＣＯＮＴＩＮＵＥＤ・・・・・");
    EXPECT_TRUE(RunUntil([] { return SceneNo != SceneFinalStory; }, 200, "z"));
    EXPECT_EQ(SceneNo, SceneTitle);
    EXPECT_FALSE(MeswiVisible);
    // A skip on these difficulties leads to the title as well.
    Begin(SceneFinalStory, 2, 0, difficulty);
    // One pass for the set-up, then the skip is held from the next pass on.
    Pass();
    EXPECT_TRUE(RunUntil([] { return SceneNo != SceneFinalStory; }, 300, "shift"));
    EXPECT_EQ(SceneNo, SceneTitle);
  }
}

TEST_F(StoryScenes, EveryPilotAndRouteReachesItsOwnEndingAndThenTheCredits) {
  const struct {
    // The nine cases cover every pilot and route pair; First is the pilot's first ending step past
    // the routing, Background the picture number its ending must show.
    int Pilot, Route, First, Background;
  } cases[] = {
      {3, 0, 52, 7},  {2, 0, 100, 5}, {1, 0, 130, 1}, {3, 1, 303, 8}, {2, 1, 350, 4},
      {1, 1, 400, 2}, {2, 2, 603, 6}, {3, 2, 650, 9}, {1, 2, 700, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.First);
    Begin(SceneEnding, c.Pilot, c.Route);
    // Past the set-up and the route's and the pilot's branches.
    const std::set<int> routing = {0, 50, 51, 300, 302, 600, 602};
    EXPECT_TRUE(RunUntil([&] { return !routing.count(Step()); }, 10));
    EXPECT_EQ(Step(), c.First);
    // The ending's background is drawn on the way.
    bool shown = false;
    EXPECT_TRUE(RunUntil(
        [&] {
          // The draw itself is not read back, so each pass looks the current step up in the ending
          // script and records whether any of its ops shows the expected background.
          auto s = Script(ScriptId::Ending).Steps.find(Step());
          if (s != Script(ScriptId::Ending).Steps.end())
            for (const ScriptOp& op : s->second.Ops) shown = shown || op.Shown.Background == c.Background;
          return SceneNo == SceneCredits;
        },
        20000, "z"));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(MeswiVisible);
  }
}

TEST_F(StoryScenes, EveryHintTableCellShowsItsHint) {
  // Indexed [pilot - 1][difficulty][area - 8]; difficulties 3 and 4 give no hint (0). Pilot 3 on
  // route 1 at difficulty 0 reads table[2][0][1] = 220, the step played below.
  const int table[3][3][3] = {
      {{200, 150, 140}, {120, 130, 100}, {100, 110, 110}},
      {{150, 140, 210}, {130, 100, 120}, {110, 110, 100}},
      {{130, 220, 150}, {100, 120, 140}, {110, 100, 110}},
  };
  for (Integer pilot = 1; pilot <= 3; ++pilot)
    for (Integer difficulty = 0; difficulty <= 4; ++difficulty)
      for (Integer area = 8; area <= 10; ++area)
        EXPECT_EQ(HintFor(difficulty, pilot, area), difficulty <= 2 ? table[pilot - 1][difficulty][area - 8] : 0);
  // Played: the hint's portrait and words, then the title with the music stopped.
  Begin(SceneInfo, 3, 1, 0);
  EXPECT_TRUE(RunUntil([&] { return Step() == 220; }, 20));
  EXPECT_TRUE(RunUntil([] { return MessagePhase() == 3; }, 300));
  // rfind with position 0 returns 0 only when the message begins with that prefix.
  EXPECT_EQ(MessageText(1).rfind("よう、最後まで", 0), 0u);
  EXPECT_TRUE(RunUntil([] { return SceneNo == SceneTitle; }, 300, "z"));
  EXPECT_EQ(Music().back(), 0);
  EXPECT_FALSE(MeswiVisible);
  // EASY has no hint: the screen waits for the skip.
  Begin(SceneInfo, 1, 0, 3);
  // RunUntil must fail: for 100 passes with z held the step stays at 50 or 0.
  EXPECT_FALSE(RunUntil([&] { return Step() != 50 && Step() != 0; }, 100, "z"));
  EXPECT_TRUE(RunUntil([] { return SceneNo == SceneTitle; }, 20, "shift"));
}

}  // namespace
