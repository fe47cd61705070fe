/*
 * Turns the command line into RunOptions and carries it out over a run. ParseRunOptions checks the
 * arguments one by one and then across options. ApplyRunOptions then opens the log, picks the
 * input (a script or replay, the autopilot, or the devices) and sets pending flags. The first
 * MeasureSceneStep uses those flags to jump to an area, a story scene or a difficulty; it also
 * runs that tick's spawns and times steps when benchmarking. EndOfTick logs, takes pictures and
 * ends the run at its tick limit, and FinishRun writes the outputs; ApplyRunOptions resets the
 * state these calls share.
 */
#include "shell/run_options.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "enemies/spawn.h"
#include "game/audio.h"
#include "game/state.h"
#include "game/stress.h"
#include "platform/dump.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/event_log.h"
#include "platform/system.h"
#include "platform/screens.h"
#include "shell/commands.h"
#include "shell/input_source.h"
#include "shell/main_loop.h"
#include "shell/play_log.h"
#include "shell/startup.h"
#include "stages/timeline.h"
#include "story/scenes.h"

// The options of this run. ApplyRunOptions also changes it when a replay brings its own seed, tick
// count, start and spawns.
RunOptionsRec RunOptions;

namespace {

// Far more than any script needs; a larger file (or an endless device) is refused, not read.
constexpr size_t MaxInputScriptBytes = 16u << 20;

// The scene last logged as a "scene" event; -1 matches no scene, so the first end of tick always
// logs one.
Integer LoggedScene = -1;
// CPU microseconds of each timed scene step, one entry per step, summarised by FinishRun.
std::vector<double> StepMicros;
// The three pending flags are set by ApplyRunOptions and cleared by the first MeasureSceneStep, so
// each jump happens once, after start-up.
bool StartAreaPending = false;
bool StartScenePending = false;
// Only without --start-area or --scene, which hand the difficulty to the game they start instead.
bool RunDifficultyPending = false;
// The player's difficulty before --start-area replaced it; -1 when nothing was replaced.
Integer PlayerDifficulty = -1;

// Accepts only a whole base-10 string in lo..hi: "12x" fails because end stops at 'x', "" fails
// because end == text, and an overflow fails through errno. On failure out is left unchanged.
bool ParseNumber(const char* text, long lo, long hi, long& out) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Logs only on a change of scene, so a scene held for many ticks gives one event.
void NoteSceneChange() {
  if (SceneNo == LoggedScene) return;
  LoggedScene = SceneNo;
  LogEvent("scene", "to=" + std::to_string(SceneNo));
}

// v is taken by value, so sorting leaves the caller's samples in order. The index is p * (n - 1)
// rounded; with 100 samples, p = 0.99 gives 98.51, so index 98, and p = 0.5 with 4 samples gives
// index 2, the upper middle. An empty vector gives 0.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t at = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
  return v[at];
}

// The CPU time this thread has used, in microseconds. Costs are measured in it rather than by the
// clock on the wall, so that the other processes of a busy machine, which take the processor from
// the game now and then for a few milliseconds, do not count as the game's.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // Seconds and nanoseconds, both to microseconds.
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Cost of one plain 480 x 480 copy on this machine, the yardstick of the frame figures.
double SurfaceCopyMicros() {
  Surface a, b;
  // A coloured source and a plain target, both the size of the play picture.
  CreateSurface(a, 480, 480, 0x123456);
  CreateSurface(b, 480, 480);
  // Many rounds, so the timer's resolution and single slow copies hardly change the average.
  constexpr int Rounds = 2000;
  const double start = ThreadMicros();
  for (int i = 0; i < Rounds; ++i) {
    a.Pixels[i % a.Pixels.size()] ^= 1;  // keep the copies from being folded away
    BitBlt(b, 0, 0, 480, 480, a, 0, 0, SRCCOPY);
  }
  const double end = ThreadMicros();
  // A volatile read of the target keeps the copies' result in use.
  volatile uint32_t sink = b.Pixels[7];
  (void)sink;
  return (end - start) / Rounds;
}

}  // namespace

// The text for --help; the ranges it names are the ones ParseRunOptions checks.
const char* UsageText() {
  return "Usage: veltra [options]\n"
         "With no options the game starts in its window.\n"
         "  --headless           no window or audio; a virtual clock, so waits take no time\n"
         "  --frames N           stop after N ticks (main-loop passes, or passes of an inner loop)\n"
         "  --seed S             seed the random generator\n"
         "  --input FILE         scripted input or a replay, in a window or headless: lines\n"
         "                       '<tick> <key> ...'; from that tick on exactly those keys are held\n"
         "                       (keys: left right up down z shift p w s h f1 f2 esc; a pad: pad:X,Y,B),\n"
         "                       or '<tick> menu difficulty D|wait N|option NAME on|off|fullscreen|\n"
         "                       reset|quit'; a replay plays with its own seed and saves, saving nothing\n"
         "  --record FILE        write the game as played (window or headless) as a replay: the --input\n"
         "                       format with '#' header lines for the version, the seed, the saves\n"
         "                       as loaded and the ticks played; also menu lines '<tick> menu ...'\n"
         "  --shot T:FILE.png    after tick T write the visible picture; may repeat\n"
         "  --dump FILE          at exit write the shared state as JSON\n"
         "  --log FILE           write one line per event (scene, sound, music, wipe, save, message)\n"
         "  --start-area A       skip the menus: a new game in area A (1..10), played as course slot 1;\n"
         "                       the rest of the course is the first course that holds the area\n"
         "  --scene N            skip the menus: start story scene N as a game of --pilot on the course\n"
         "                       of --route would reach it: 10 prologue, 11 before the final area,\n"
         "                       12 ending, 13 credits, 16 hint screen\n"
         "  --route R            with --scene (or --autoplay from the menus): the course, and so its\n"
         "                       final area, 0 DARK HOLE (course A), 1 CONTROL CENTER (B),\n"
         "                       2 AIR FORTRESS (C); default 0\n"
         "  --pilot P            with --start-area, --scene or --autoplay: fly player record P,\n"
         "                       1 BURNING RED, 2 SHINE BLUE, 3 WILD GREEN, 4 the edit record\n"
         "                       (weapons of type 4); default 1\n"
         "  --difficulty D       0 EXPERT, 1 HARD, 2 NORMAL, 3 EASY, 4 BEGINNER: with --start-area or\n"
         "                       --scene the game's (default 2), otherwise the run's in place of the\n"
         "                       saved one (not saved)\n"
         "  --area-frame F       with --start-area: start at frame F (-149..9999) of the area's clock, so\n"
         "                       F's waves and events come on the first frame; the ship still flies in,\n"
         "                       the scenery is brought up to F, the skipped frames' enemies are not there\n"
         "  --bench N            run N ticks unpaced and print the frame-cost figures (CPU time)\n"
         "  --stress             with --start-area and --bench: keep all four pools full and the ship\n"
         "                       unhurt, to measure the heaviest game frame\n"
         "  --spawn T:KIND[:MEMBER]  at tick T put an enemy of KIND into play, with the member number\n"
         "                       MEMBER (default 0); may repeat\n"
         "  --unhurt             nothing harms the ship (bullets, enemies, scenery); every other rule\n"
         "                       holds; nothing of the run is saved (score.dat, data.dat)\n"
         "  --slot N             with --start-area: play the area as course slot N (1..4 a regular\n"
         "                       area, 5 the arena, 6 a final area), with that slot's rank, map level,\n"
         "                       clear bonus and what follows the clear; default 1\n"
         "  --autoplay [STYLE]   the test pilot plays (a testing aid): sharp (default) reacts at once,\n"
         "                       human notices things 8 ticks late and taps fire at most 5 times a\n"
         "                       second; from power-on it picks --pilot (1..3) and the course of\n"
         "                       --route, and after its game it chooses END on the title\n"
         "  --data DIR           use another data folder\n"
         "  --scale N            draw the window's picture N times its size (1..8) for this run\n"
         "  --version            print the version\n"
         "  --help               show this text\n";
}

// Starts from the values already in o, so unset options keep the struct's defaults. A repeated
// single-value option keeps its last value, while --shot and --spawn add one entry each time. The
// first bad argument stops the parse. The checks between options run only after all arguments are
// read, so the order on the command line does not matter.
bool ParseRunOptions(int argc, char** argv, RunOptionsRec& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as this option's value and moves i past it, so the loop does not
    // read it as an option.
    auto value = [&](const char*& out) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    long n = 0;
    if (arg == "--headless") {
      o.Headless = true;
    } else if (arg == "--frames") {
      if (!value(v)) return false;
      // "return error = ..., false" stores the message and then returns false through the comma
      // operator.
      if (!ParseNumber(v, 0, 1L << 40, o.Frames)) return error = "--frames needs a whole number", false;
    } else if (arg == "--seed") {
      if (!value(v)) return false;
      // The upper bound is the largest uint32_t, so the cast below keeps the number exactly.
      if (!ParseNumber(v, 0, 0xFFFFFFFFL, n)) return error = "--seed needs a number from 0 to 4294967295", false;
      o.SeedGiven = true;
      o.Seed = static_cast<uint32_t>(n);
    } else if (arg == "--input") {
      if (!value(v)) return false;
      o.InputFile = v;
    } else if (arg == "--record") {
      if (!value(v)) return false;
      o.RecordFile = v;
    } else if (arg == "--scale") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 1, 8, o.Scale)) return error = "--scale needs a factor from 1 to 8", false;
    } else if (arg == "--shot") {
      if (!value(v)) return false;
      std::string spec = v;
      // Splits at the first colon, so the file name may contain colons. "5:" is refused by the
      // size test, and ":a.png" because the empty tick does not parse.
      size_t colon = spec.find(':');
      if (colon == std::string::npos || colon + 1 == spec.size() ||
          !ParseNumber(spec.substr(0, colon).c_str(), 0, 1L << 40, n))
        return error = "--shot needs T:FILE.png", false;
      o.Shots.emplace_back(n, spec.substr(colon + 1));
    } else if (arg == "--dump") {
      if (!value(v)) return false;
      o.DumpFile = v;
    } else if (arg == "--log") {
      if (!value(v)) return false;
      o.LogFile = v;
    } else if (arg == "--bench") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 1, 1L << 40, o.Bench)) return error = "--bench needs a positive number", false;
    } else if (arg == "--start-area") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 1, 10, o.StartAreaId)) return error = "--start-area needs an area from 1 to 10", false;
    } else if (arg == "--scene") {
      if (!value(v)) return false;
      // 14 and 15 are not story scenes: the scene table has no step for 14, and 15 is the logo.
      if (!ParseNumber(v, 10, 16, o.Scene) || o.Scene == 14 || o.Scene == 15)
        return error = "--scene needs a story scene: 10, 11, 12, 13 or 16", false;
    } else if (arg == "--route") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 0, 2, o.Route)) return error = "--route needs a number from 0 to 2", false;
    } else if (arg == "--pilot") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 1, 4, o.Pilot)) return error = "--pilot needs a number from 1 to 4", false;
    } else if (arg == "--difficulty") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 0, 4, o.StartDifficulty)) return error = "--difficulty needs a number from 0 to 4", false;
      o.DifficultyGiven = true;
    } else if (arg == "--area-frame") {
      if (!value(v)) return false;
      // The lowest accepted frame is the struct's default, the timeline's first frame.
      if (!ParseNumber(v, AreaStartFrame + 1, 9999, o.AreaFrameStart))
        return error = "--area-frame needs a frame from -149 to 9999", false;
    } else if (arg == "--spawn") {
      if (!value(v)) return false;
      std::stringstream spec(v);
      std::string part;
      std::vector<long> numbers;
      while (std::getline(spec, part, ':') && ParseNumber(part.c_str(), 0, 1L << 40, n)) numbers.push_back(n);
      if (numbers.size() < 2 || numbers.size() > 3 || !spec.eof() || numbers[1] < 1 || numbers[1] > 32767 ||
          (numbers.size() == 3 && numbers[2] > 32767))
        return error = "--spawn needs T:KIND or T:KIND:MEMBER", false;
      o.Spawns.push_back({numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0});
    } else if (arg == "--stress") {
      o.Stress = true;
    } else if (arg == "--unhurt") {
      o.Unhurt = true;
    } else if (arg == "--slot") {
      if (!value(v)) return false;
      if (!ParseNumber(v, 1, 6, o.Slot)) return error = "--slot needs a course slot from 1 to 6", false;
    } else if (arg == "--autoplay") {
      o.Autoplay = true;
      // The style is optional: a following word that names one is taken as it.
      if (i + 1 < argc && (std::string(argv[i + 1]) == "sharp" || std::string(argv[i + 1]) == "human"))
        o.AutoplayStyle = std::string(argv[++i]) == "human" ? AutopilotStyle::Human : AutopilotStyle::Sharp;
    } else if (arg == "--data") {
      if (!value(v)) return false;
      o.DataFolder = v;
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  // These combinations need all the options, so they are checked only after the loop.
  if (o.StartAreaId > 0 && o.Scene > 0) return error = "--start-area and --scene cannot be used together", false;
  if (o.Slot > 0 && o.StartAreaId == 0) return error = "--slot needs --start-area", false;
  if (o.Slot > 0 && !SlotCanHold(static_cast<Integer>(o.Slot), static_cast<Integer>(o.StartAreaId)))
    return error = "--slot: a regular area plays in slots 1 to 4, the arena (7) in 5 and a final area (8 to 10) in 6",
           false;
  if (o.Autoplay && !o.InputFile.empty()) return error = "--autoplay and --input cannot be used together", false;
  // From the menus the autopilot must pick a pilot from 1 to 3; record 4 is refused here.
  if (o.Autoplay && o.Pilot == 4 && o.StartAreaId == 0 && o.Scene == 0)
    return error = "--autoplay from the menus picks --pilot 1 to 3 (the edit record needs the final areas cleared)",
           false;
  return true;
}

// Clears this file's per-run state and the play log first, so a second run in one process starts
// clean. The log is opened before anything else here can log. The input source is the script file
// if one is given, else the autopilot, else the devices.
bool ApplyRunOptions(std::string& error) {
  LoggedScene = -1;
  StepMicros.clear();
  PlayerDifficulty = -1;
  UnhurtRun = RunOptions.Unhurt;
  ResetPlayLog();
  if (!RunOptions.LogFile.empty() && !OpenEventLog(RunOptions.LogFile)) {
    error = "cannot write the log " + RunOptions.LogFile;
    return false;
  }
  // The platform's hooks into the game: the log's stamp and the one-second timer.
  EventLogStamp = [] { return EventStamp{Tick, SceneNo}; };
  TimerHandler = CheckMidiLoop;
  ResetInputSource();
  InputScript script;
  if (!RunOptions.InputFile.empty()) {
    std::vector<uint8_t> bytes;
    // Asks for one byte more than the limit, so a file over the limit can be told apart from one
    // exactly at it.
    if (!FileExists(RunOptions.InputFile) ||
        !ReadFileBytes(RunOptions.InputFile, bytes, MaxInputScriptBytes + 1)) {
      error = "cannot read the input script " + RunOptions.InputFile + " (not a readable file)";
      return false;
    }
    if (bytes.size() > MaxInputScriptBytes) {
      error = "the input script " + RunOptions.InputFile + " is larger than " +
              std::to_string(MaxInputScriptBytes >> 20) + " MB";
      return false;
    }
    std::string why;
    if (!ParseInputScript(std::string(bytes.begin(), bytes.end()), script, why)) {
      error = RunOptions.InputFile + ": " + why;
      return false;
    }
    if (script.Replay) {
      // A replay is that game again: its seed, and it ends where it ended.
      RunOptions.SeedGiven = true;
      RunOptions.Seed = script.Replay->Seed;
      // --frames, if given, wins; -1 means it was not given, and the replay then stops where it
      // was recorded.
      if (RunOptions.Frames < 0) RunOptions.Frames = script.Replay->Ticks;
      const ReplayHeader& h = *script.Replay;
      if (!h.StartArea.empty()) {
        // A start entry is read as area, pilot, difficulty and area frame, and a scene entry as
        // scene, pilot, route and difficulty.
        RunOptions.StartAreaId = h.StartArea[0];
        RunOptions.Pilot = h.StartArea[1];
        RunOptions.StartDifficulty = h.StartArea[2];
        RunOptions.AreaFrameStart = h.StartArea[3];
      }
      if (!h.Scene.empty()) {
        RunOptions.Scene = h.Scene[0];
        RunOptions.Pilot = h.Scene[1];
        RunOptions.Route = h.Scene[2];
        RunOptions.StartDifficulty = h.Scene[3];
      }
      // The replay's spawns are added to any given on the command line.
      for (const auto& spawn : h.Spawns) RunOptions.Spawns.push_back({spawn[0], spawn[1], spawn[2]});
    }
    // The script is moved into the input source and must not be used after this.
    UseScriptInput(std::move(script));
  } else if (RunOptions.Autoplay) {
    UseAutopilotInput();
  } else {
    UseDeviceInput();
  }
  StartAreaPending = RunOptions.StartAreaId > 0;
  StartScenePending = RunOptions.Scene > 0;
  RunDifficultyPending = RunOptions.DifficultyGiven && !StartAreaPending && !StartScenePending;
  // Every game played in the window is kept; a run may ask for its own recording.
  if (!RunOptions.RecordFile.empty() || (!RunOptions.Headless && RunOptions.InputFile.empty() && !RunOptions.Autoplay))
    StartRecording();
  return true;
}

// Runs in this order: scene log, recording note, play events, pictures, then the tick limit. Each
// --shot for this tick is written, and several may share a tick. A picture that cannot be written
// ends the program with status 1.
void EndOfTick() {
  NoteSceneChange();
  NoteSceneForRecording(SceneNo);
  LogPlayEvents();
  for (const auto& [tick, file] : RunOptions.Shots) {
    if (tick != Tick) continue;
    Surface shown;
    ComposeVisiblePicture(shown);
    if (!SavePng(shown, file.c_str())) {
      std::fprintf(stderr, "veltra: cannot write %s\n", file.c_str());
      throw ProgramExit{1};
    }
  }
  // --bench replaces --frames as the limit. With neither, the limit is -1 and the run goes on
  // until it quits; with --frames 100 it ends once Tick reaches 100.
  long limit = RunOptions.Bench > 0 ? RunOptions.Bench : RunOptions.Frames;
  if (limit >= 0 && Tick >= limit) throw ProgramExit{0};
}

// Runs on every pass; the pending jumps act only on the first. Spawns and the stress fill happen
// before the step and are not part of its measured time.
void MeasureSceneStep(void (*step)()) {
  // The start-up sequence has run by the first step: the game takes the logo's place.
  if (StartAreaPending) {
    StartAreaPending = false;
    // The player's difficulty is kept before the chosen area replaces it, for
    // RestorePlayerSettings.
    PlayerDifficulty = Difficulty;
    SetTitleMenus(false);
    StartGameAtArea(static_cast<Integer>(RunOptions.StartAreaId), static_cast<Integer>(RunOptions.Pilot),
                    static_cast<Integer>(RunOptions.StartDifficulty),
                    static_cast<Integer>(RunOptions.AreaFrameStart),
                    static_cast<Integer>(std::max(RunOptions.Slot, 1L)));
  }
  if (RunDifficultyPending) {
    RunDifficultyPending = false;
    PlayerDifficulty = Difficulty;
    Difficulty = static_cast<Integer>(RunOptions.StartDifficulty);
  }
  if (StartScenePending) {
    StartScenePending = false;
    StartStoryScene(static_cast<Integer>(RunOptions.Scene), static_cast<Integer>(RunOptions.Pilot),
                    static_cast<Integer>(RunOptions.Route), static_cast<Integer>(RunOptions.StartDifficulty));
  }
  for (const RunOptionsRec::SpawnRequest& spawn : RunOptions.Spawns)
    if (spawn.AtTick == Tick) SpawnEnemy(static_cast<Integer>(spawn.Member), static_cast<Integer>(spawn.Kind));
  // Refills the pools before every step, measured or not.
  if (RunOptions.Stress) FillPoolsForStress();
  if (RunOptions.Bench <= 0) {
    step();
    return;
  }
  const double start = ThreadMicros();
  step();
  // Only the step itself is timed, in thread CPU time.
  StepMicros.push_back(ThreadMicros() - start);
}

void RestorePlayerSettings() {
  // Only when something was replaced and the run's difficulty is still in place. For example,
  // saved 3 and --difficulty 0 leave 3 restored; if the player has chosen 1 meanwhile, 1 stays.
  // --scene never sets PlayerDifficulty, so nothing is restored after it.
  if (PlayerDifficulty >= 0 && Difficulty == RunOptions.StartDifficulty) Difficulty = PlayerDifficulty;
}

// Tries every output even after one fails; ok collects the failures.
bool FinishRun() {
  bool ok = true;
  if (!RunOptions.RecordFile.empty()) {
    std::string why;
    if (!WriteRecording(RunOptions.RecordFile, why)) {
      std::fprintf(stderr, "veltra: cannot write %s: %s\n", RunOptions.RecordFile.c_str(), why.c_str());
      ok = false;
    }
  }
  SaveWindowRecording();
  if (!RunOptions.DumpFile.empty()) {
    std::FILE* out = std::fopen(RunOptions.DumpFile.c_str(), "w");
    if (out) {
      {
        // The dump has its own scope, so it finishes writing before the stream's errors are
        // checked.
        StateDump dump(out);
        DumpAllState(dump);
      }
      // ferror catches failed writes while dumping, and fclose catches a failed final flush.
      if (std::ferror(out)) ok = false;
      if (std::fclose(out) != 0) ok = false;
    }
    if (!out || !ok) {
      std::fprintf(stderr, "veltra: cannot write %s\n", RunOptions.DumpFile.c_str());
      ok = false;
    }
  }
  if (RunOptions.Bench > 0 && !StepMicros.empty()) {
    // The copy yardstick is measured last, so it cannot disturb the timed steps. The *_copies
    // figures give the frame cost in units of plain copies.
    double copy = SurfaceCopyMicros();
    double median = Percentile(StepMicros, 0.5), p99 = Percentile(StepMicros, 0.99);
    std::printf("frames %zu\nmedian_us %.1f\np99_us %.1f\ncopy_us %.2f\nmedian_copies %.2f\np99_copies %.2f\n",
                StepMicros.size(), median, p99, copy, median / copy, p99 / copy);
  }
  // Closed last, so events from the outputs above still reach the log.
  if (!CloseEventLog()) {
    std::fprintf(stderr, "veltra: cannot write the log %s\n", RunOptions.LogFile.c_str());
    ok = false;
  }
  return ok;
}
