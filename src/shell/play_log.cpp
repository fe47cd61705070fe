#include "shell/play_log.h"

#include <limits>
#include <string>

#include "enemies/state.h"
#include "game/state.h"
#include "platform/event_log.h"
#include "stages/state.h"

namespace {

Integer LastScene = -1;
Integer LastPlayState = -1;
int LastAreaFrame = std::numeric_limits<int>::max();
// The slots that held a live area boss at the last tick.
SpecArray<bool, 0, 30> LiveBoss;

std::string Number(long v) { return std::to_string(v); }

void LogBosses() {
  for (Integer i = 0; i <= 30; ++i) {
    const EnemyRec& e = Enemies(i);
    const bool live = e.InUse > 0 && e.IsAreaBoss == -1 && e.Kind != 500;
    if (live && !LiveBoss(i)) LogEvent("boss", "kind=" + Number(e.Kind));
    // A destroyed boss keeps its kind in Work(14) while it explodes.
    if (!live && LiveBoss(i) && e.InUse > 0 && e.Kind == 500) LogEvent("boss-down", "kind=" + Number(e.Work(14)));
    LiveBoss(i) = live;
  }
}

}  // namespace

void LogPlayEvents() {
  if (LastScene == SceneGameOver && SceneNo == SceneGame) LogEvent("continue");
  LastScene = SceneNo;
  if (SceneNo != SceneGame) return;
  // Every area start sets the clock back to its beginning.
  if (AreaFrame < LastAreaFrame)
    LogEvent("area", "area=" + Number(AreaId) + " slot=" + Number(CourseSlot) + " rank=" + Number(Rank) +
                         " level=" + Number(MapLevel));
  LastAreaFrame = AreaFrame;
  if (PlayState != LastPlayState) {
    if (PlayState == 5) LogEvent("ship-lost", "lives=" + Number(Lives));
    if (PlayState == 10) LogEvent("area-clear", "area=" + Number(AreaId));
    if (PlayState == 3) LogEvent("game-over");
    LastPlayState = PlayState;
  }
  LogBosses();
}

void ResetPlayLog() {
  LastScene = LastPlayState = -1;
  LastAreaFrame = std::numeric_limits<int>::max();
  LiveBoss = {};
}
