// The command line of the runner: headless runs, scripted input, pictures, dumps, logs, benchmarks.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/autopilot.h"
#include "stages/timeline.h"

struct RunOptionsRec {
  bool Headless = false;
  long Frames = -1;  // stop after this many ticks; -1 runs until the program quits
  bool SeedGiven = false;
  uint32_t Seed = 0;
  std::string InputFile;
  std::string RecordFile;  // write the run's input as a replay
  long Scale = 0;          // the window's factor for this run; 0: the remembered or fitting one
  std::vector<std::pair<long, std::string>> Shots;  // after tick T, MSCREEN to a PNG
  std::string DumpFile;
  std::string LogFile;
  std::string DataFolder;
  long Bench = 0;  // ticks to measure, unpaced
  long StartAreaId = 0;  // 1..10: skip the menus and play this area in course slot 1
  long Pilot = 1;        // the player record flown from --start-area (1..3 the pilots, 4 the edit record)
  long StartDifficulty = 2;
  bool DifficultyGiven = false;
  long AreaFrameStart = AreaStartFrame + 1;  // with --start-area: the timeline's first frame
  long Scene = 0;  // 10..16: skip the menus and start this story scene
  long Route = 0;  // with Scene: the course's final area minus 8
  bool Stress = false;   // keep the four pools full before every measured step
  struct SpawnRequest {
    long AtTick, Kind, Member;
  };
  std::vector<SpawnRequest> Spawns;  // enemies put into play at a tick, before its scene step
  bool Unhurt = false;  // nothing harms the ship, and nothing of the run is saved
  long Slot = 0;        // with --start-area: the course slot the area is played as (0: slot 1)
  bool Autoplay = false;  // the test pilot plays
  AutopilotStyle AutoplayStyle = AutopilotStyle::Sharp;
};
extern RunOptionsRec RunOptions;

// Reads the arguments; false with a message for the user when they are wrong.
bool ParseRunOptions(int argc, char** argv, RunOptionsRec& options, std::string& error);
const char* UsageText();

// Applies what must happen before the start-up sequence (input script, log); false with a message.
bool ApplyRunOptions(std::string& error);
// After each tick: scene changes to the log, pictures, the frame limit.
void EndOfTick();
// Runs the scene step, timing it when benchmarking.
void MeasureSceneStep(void (*step)());
// Before the settings are saved: a difficulty that --start-area chose for this run goes back to the
// player's own, unless the player has chosen another since.
void RestorePlayerSettings();
// At the end of the run: the dump, the benchmark report and the log closed; false when an output
// could not be written.
bool FinishRun();
