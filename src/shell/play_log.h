// The course of play in the runner's event log, for reports on how a game went: area starts,
// ships lost, bosses met and destroyed, clears, game overs and continues.
#pragma once

// After each tick: compares the game with the last tick and logs what changed, as
// "event=area area=A slot=S rank=R level=L", "event=ship-lost lives=N", "event=boss kind=K",
// "event=boss-down kind=K", "event=area-clear area=A", "event=game-over" and "event=continue".
void LogPlayEvents();
// Forgets the last tick, for a new run.
void ResetPlayLog();
