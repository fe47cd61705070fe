// The endings (scene 12): one per pilot and route, then the credits.
#include "game/state.h"
#include "game/wipe.h"
#include "story/scenes.h"
#include "story/script.h"

namespace {

constexpr int SkipLimit = 949;
constexpr int Leave = 950;
// Where each route's endings start; each then branches by pilot.
const SpecArray<int, 0, 2> RouteStep = {{50, 300, 600}};

}  // namespace

void RunEnding(Integer& pilot, Integer route) {
  switch (Nearest(ScriptStep())) {
    case 0:
      BeginStoryScreen();
      DrawStoryPicture(0, 0, 0, 0, 0);
      ScriptStep() = RouteStep(route);
      ScreenWipe(1);
      break;
    case SkipLimit:
      CloseStoryScreen(Leave);
      break;
    case Leave:
      ScriptStep() = 0;
      SceneNo = SceneCredits;
      break;
    default: RunScriptStep(Script(ScriptId::Ending), pilot, route, SpokenForm::NameInline);
  }
  SkipToLimit(SkipLimit, false);
}
