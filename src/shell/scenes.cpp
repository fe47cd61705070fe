// The scene table: SceneNo selects the screen that runs one step per pass.
#include "shell/main_loop.h"

#include "frontend/logo.h"
#include "frontend/player_select.h"
#include "frontend/title.h"
#include "game/frame.h"
#include "game/gameover.h"
#include "game/options.h"
#include "game/state.h"
#include "stages/selects.h"
#include "stages/state.h"
#include "story/scenes.h"

namespace {
// The final area of the course chosen, 0..2: the story's route.
Integer Route() { return static_cast<Integer>(AreaOrder(6) - 8); }
}  // namespace

SceneStep SceneTable[17] = {
    RunGameFrame,  // 0 game frame
    RunTitleScreen,    // 1 title
    RunPlayerSelect,   // 2 player select
    nullptr,   // 3
    [] { RunGameOver(Players(CurPlayer).Pilot); },  // 4 game over and continue
    RunPause,  // 5 pause
    RunCourseSelect,   // 6 course select
    RunOptionsScreen,  // 7 options
    nullptr,   // 8
    RunAreaSelect,     // 9 area select
    [] { RunPrologue(Players(CurPlayer).Pilot); },             // 10 prologue
    [] { RunFinalStory(Players(CurPlayer).Pilot, Route()); },  // 11 story before the final area
    [] { RunEnding(Players(CurPlayer).Pilot, Route()); },      // 12 ending
    [] { RunCredits(Players(CurPlayer).Pilot, Route()); },     // 13 credits
    nullptr,   // 14
    RunLogo,   // 15 logo
    [] { RunInfoScreen(Difficulty, Players(CurPlayer).Pilot, AreaOrder(6)); },  // 16 information screen
};
