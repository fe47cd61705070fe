// The story before the final area (scene 11): the winner is announced, then the route's crisis
// sends the pilot to the final area. EASY and PRACTICE games end here.
#include "game/state.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "game/wipe.h"
#include "stages/timeline.h"
#include "story/scenes.h"
#include "story/script.h"

namespace {

constexpr int FirstStep = 10;
constexpr int SkipLimit = 949;
constexpr int FinalArea = 950;
constexpr int ToTitle = 951;

// EASY and PRACTICE never play the final area.
bool EndsBeforeFinalArea() { return Difficulty > 2; }

}  // namespace

void RunFinalStory(Integer& pilot, Integer route) {
  switch (Nearest(ScriptStep())) {
    case 0:
      ClearSurface(DISPLAY);
      ClearSurface(MSCREEN);
      if (Options(1) != 0) {
        ScriptStep() = EndsBeforeFinalArea() ? ToTitle : FinalArea;
        break;
      }
      BeginStoryScreen();
      DrawStoryPicture(0, 0, 0, 0, 0);
      ScreenWipe(1);
      ScriptStep() = FirstStep;
      SelectMusic(13);
      break;
    case SkipLimit:
      // A skip on EASY or PRACTICE leads to the title too, never into the final area.
      EndStoryWindow();
      if (EndsBeforeFinalArea()) {
        ScriptStep() = ToTitle;
        break;
      }
      ScreenWipe(0);
      ScriptStep() = FinalArea;
      break;
    case FinalArea:
      ScriptStep() = 0;
      SceneNo = SceneGame;
      StartArea();
      break;
    case ToTitle:
      ScreenWipe(0);
      ScriptStep() = 0;
      SceneNo = SceneTitle;
      break;
    default: RunScriptStep(Script(ScriptId::FinalStory), pilot, route, SpokenForm::NameThenBreak);
  }
  // A skip uses up the press.
  SkipToLimit(SkipLimit, true);
}
