// The runner's --scene: a story screen started as if a game had reached it.
#include "game/state.h"
#include "stages/state.h"
#include "stages/timeline.h"
#include "story/scenes.h"

void StartStoryScene(Integer scene, Integer player, Integer route, Integer difficulty) {
  BeginRunnerGame(player, difficulty);
  // The course whose final area is 8 + route, its areas in their listed order.
  AreaOrder(0) = 0;
  for (int j = 1; j <= 6; ++j) AreaOrder(j) = CourseAreas[route][j - 1];
  // The prologue comes before slot 1; everything after it follows the arena (slot 5).
  CourseSlot = scene == ScenePrologue ? 1 : 6;
  AreaId = AreaOrder(CourseSlot);
  WorkDbl = {};
  WorkInt = {};
  SceneNo = scene;
}
