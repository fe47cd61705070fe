// The prologue (scene 10): each pilot's own opening, the tournament day, then the first area.
#include "game/state.h"
#include "game/wipe.h"
#include "stages/timeline.h"
#include "story/scenes.h"
#include "story/script.h"

namespace {

constexpr int SkipLimit = 490;
constexpr int Leave = 500;
// Where each pilot's opening starts.
const SpecArray<int, 1, 3> FirstStep = {{9, 150, 300}};

}  // namespace

void RunPrologue(Integer& pilot) {
  switch (Nearest(ScriptStep())) {
    case 0:
      // No story when it is switched off or when one area is played alone.
      if (Options(1) != 0 || PracticeMode != 0) {
        ScriptStep() = Leave;
        break;
      }
      BeginStoryScreen();
      DrawStoryPicture(0, 0, 0, 0, 0);
      ScriptStep() = FirstStep(pilot);
      ScreenWipe(1);
      break;
    case SkipLimit:
      CloseStoryScreen(Leave);
      break;
    case Leave:
      // Starting the area empties the pools and the scratch values.
      ScriptStep() = 0;
      SceneNo = SceneGame;
      StartArea();
      break;
    default: RunScriptStep(Script(ScriptId::Prologue), pilot, 0, SpokenForm::NameThenBreak);
  }
  SkipToLimit(SkipLimit, false);
}
