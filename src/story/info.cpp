// The hint screen after the credits (scene 16): one hint or a pilot's parting words, by pilot,
// difficulty and final area, then the title.
#include "game/state.h"
#include "game/audio.h"
#include "game/wipe.h"
#include "story/scenes.h"
#include "story/script.h"

namespace {

constexpr int Choose = 50;
constexpr int SkipLimit = 490;
constexpr int Leave = 500;

// The hint of each pilot (1..3), difficulty (EXPERT, HARD, NORMAL) and final area (8, 9, 10).
constexpr int HintStep[3][3][3] = {
    {{200, 150, 140}, {120, 130, 100}, {100, 110, 110}},
    {{150, 140, 210}, {130, 100, 120}, {110, 110, 100}},
    {{130, 220, 150}, {100, 120, 140}, {110, 100, 110}},
};

}  // namespace

int HintFor(Integer difficulty, Integer pilot, Integer finalArea) {
  if (pilot < 1 || pilot > 3 || difficulty < 0 || difficulty > 2 || finalArea < 8 || finalArea > 10) return 0;
  return HintStep[pilot - 1][difficulty][finalArea - 8];
}

void RunInfoScreen(Integer& difficulty, Integer& pilot, Integer& finalArea) {
  switch (Nearest(ScriptStep())) {
    case 0:
      BeginStoryScreen();
      DrawStoryPicture(0, 0, 0, 0, 0);
      ScreenWipe(1);
      ScriptStep() = Choose;
      SelectMusic(13);
      break;
    case Choose:
      // EASY and PRACTICE have no hint: the screen waits for the skip.
      if (int hint = HintFor(difficulty, pilot, finalArea)) ScriptStep() = hint;
      break;
    case SkipLimit:
      CloseStoryScreen(Leave);
      break;
    case Leave:
      ScriptStep() = 0;
      SceneNo = SceneTitle;
      SelectMusic(0);
      break;
    default: RunScriptStep(Script(ScriptId::Hints), pilot, 0, SpokenForm::NameThenBreak);
  }
  SkipToLimit(SkipLimit, false);
}
