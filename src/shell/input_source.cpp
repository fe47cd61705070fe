/*
 * Picks where each pass's input comes from (nothing, the devices, a parsed script or the
 * autopilot) and optionally records what was taken. Script text is parsed line by line into steps,
 * and InputScriptText writes steps and replay header back in the same syntax, so a recording reads
 * back as a replay. All state lives in the file-scope variables below; ResetInputSource returns
 * every one to its start value. The expected order is a Use*Input call and StartRecording, then
 * PrepareReplayStart before the saves load, NoteRecordingStart after, then TakeInputSample once
 * per pass.
 */
#include "shell/input_source.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "core/version.h"
#include "game/autopilot.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/menu_bar.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/main_loop.h"
#include "shell/run_options.h"

namespace {

// Recognised only as the exact whole first line, after a byte-order mark and a trailing CR are
// removed.
const char* const ReplayMark = "# veltra replay";

// Script words for key codes; KeyName searches the same table in reverse, so a code missing here
// can be neither read nor written.
const std::map<std::string, Long> ScriptKeys = {
    {"left", VK_LEFT}, {"right", VK_RIGHT}, {"up", VK_UP}, {"down", VK_DOWN}, {"z", VK_Z},
    {"shift", VK_SHIFT}, {"p", VK_P}, {"w", VK_W}, {"s", VK_S}, {"h", VK_H},
    {"f1", VK_F1}, {"f2", VK_F2}, {"esc", VK_ESCAPE},
};

// A headless run has no devices: without a script it holds nothing.
enum class Source { Nothing, Devices, Script, Autopilot };
Source Chosen = Source::Nothing;
InputScript Script;
// Index of the first step not yet applied.
size_t NextStep = 0;
InputSample ScriptSample;  // what the script holds now
// -1 until a sample step has been applied; AdvanceScript compares it with Tick to keep a padlost
// to one pass.
long ScriptSampleTick = -1;  // the pass its last change came in

bool RecordOn = false;
InputScript Record;
InputSample LastRecorded;
bool RecordRotated = false;  // this run's first save moved the last replay to previous.txt
// Set when a game scene starts, so a return to the title saves once per game and not on every
// title pass.
bool GameSinceSave = false;

std::string KeyName(Long key) {
  for (const auto& [name, code] : ScriptKeys)
    if (code == key) return name;
  // An empty name for a code not in the table.
  return "";
}

bool ParseWhole(const std::string& word, long long lo, long long hi, long long& out) {
  // Requiring a digit or '-' first rejects leading spaces and '+', which strtoll would accept;
  // `out` stays untouched on any failure.
  if (word.empty() || !(std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-')) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(word.c_str(), &end, 10);
  // The whole word must be a number: "12x" leaves `end` at 'x' and fails.
  if (*end != '\0' || errno == ERANGE || v < lo || v > hi) return false;
  out = v;
  return true;
}

// "pad:X,Y,BUTTONS"
bool ParsePad(const std::string& word, ScriptStep& step) {
  // Skips the four characters of "pad:".
  std::istringstream parts(word.substr(4));
  std::string part;
  long long v[3];
  const long long hi[3] = {65535, 65535, 0xFFFFFFFFLL};
  for (int i = 0; i < 3; ++i)
    if (!std::getline(parts, part, ',') || !ParseWhole(part, 0, hi[i], v[i])) return false;
  // A fourth comma-separated part rejects the word.
  if (std::getline(parts, part, ',')) return false;
  step.Sample.PadPresent = true;
  step.Sample.PadX = static_cast<Long>(v[0]);
  step.Sample.PadY = static_cast<Long>(v[1]);
  // Buttons up to 0xFFFFFFFF pass through uint32_t so the bit pattern is kept in Long.
  step.Sample.PadButtons = static_cast<Long>(static_cast<uint32_t>(v[2]));
  return true;
}

// The menu commands a script may carry: the words, then what they take.
bool ValidMenuCommand(std::istringstream& words, std::string& command) {
  std::string verb, a, b;
  words >> verb;
  if (verb == "fullscreen" || verb == "reset" || verb == "quit") {
    command = verb;
  } else if (verb == "difficulty") {
    long long n;
    if (!(words >> a) || !ParseWhole(a, 0, 4, n)) return false;
    command = verb + " " + a;
  } else if (verb == "wait") {
    // The rest of the line, spaces included, is the wait text, so the extra-word check below would
    // be wrong for it.
    std::getline(words >> std::ws, a);
    if (a.empty()) return false;
    command = verb + " " + a;
    return true;  // the rest of the line is the text typed
  } else if (verb == "option") {
    // The option must name an on/off group MenuOptionCommand knows.
    if (!(words >> a >> b) || MenuOptionCommand(a) == 0 || (b != "on" && b != "off")) return false;
    command = verb + " " + a + " " + b;
  } else {
    return false;
  }
  std::string extra;
  // Any word left over rejects the command.
  return !(words >> extra);
}

std::string Join(const auto& values) {
  std::string out;
  // Each value is preceded by a space, so "# options" plus Join gives "# options 1 2 3".
  for (const auto& v : values) out += " " + std::to_string(v);
  return out;
}

std::string HexOf(const std::string& text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  // Two lowercase hex digits per byte ("A" gives "41"); an empty text becomes "-" so the rank line
  // still has a word in that place.
  return out.empty() ? "-" : out;
}

bool TextOfHex(const std::string& hex, std::string& out) {
  out.clear();
  if (hex == "-") return true;
  // Odd lengths fail; either letter case is accepted, e.g. "4a" gives the byte 74.
  if (hex.size() % 2) return false;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int v = 0;
    for (char c : {hex[i], hex[i + 1]}) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
      v = v * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    out += static_cast<char>(v);
  }
  return true;
}

template <typename T, int Lo, int Hi>
bool ReadNumbers(std::istringstream& words, SpecArray<T, Lo, Hi>& into, long long lo, long long hi) {
  // Fills every element from Lo to Hi inclusive, so the line must carry exactly that many numbers,
  // no more.
  for (int i = Lo; i <= Hi; ++i) {
    std::string w;
    long long v;
    if (!(words >> w) || !ParseWhole(w, lo, hi, v)) return false;
    into(i) = static_cast<T>(v);
  }
  std::string extra;
  return !(words >> extra);
}

// One header line of a replay; false when it is damaged. `seen` collects the fields found.
bool ParseHeaderLine(const std::string& line, ReplayHeader& h, std::string& field, std::string& error) {
  // Skips the leading '#'; `field` is set even when the line fails, and `error` is filled only for
  // a version mismatch.
  std::istringstream words(line.substr(1));
  words >> field;
  long long v;
  std::string w;
  if (field == "version") {
    if (!(words >> h.Version)) return false;
    if (h.Version != VersionText) {
      error = "a replay of veltra " + h.Version + "; this is veltra " + VersionText;
      return false;
    }
    return true;
  }
  // The comma expression stores the value and yields true only after the range check passed.
  if (field == "seed") return words >> w && ParseWhole(w, 0, 0xFFFFFFFFLL, v) && (h.Seed = static_cast<uint32_t>(v), true);
  if (field == "ticks") return words >> w && ParseWhole(w, 0, 1LL << 40, v) && (h.Ticks = static_cast<long>(v), true);
  // Numbers each within its range, as the command line takes them.
  auto numbers = [&](std::vector<std::pair<long, long>> ranges, std::vector<long>& out) {
    out.clear();
    for (auto [lo, hi] : ranges) {
      if (!(words >> w) || !ParseWhole(w, lo, hi, v)) return false;
      out.push_back(static_cast<long>(v));
    }
    return !(words >> w);
  };
  if (field == "start-area") return numbers({{1, 10}, {1, 4}, {0, 4}, {-149, 9999}}, h.StartArea);
  if (field == "scene")
    return numbers({{10, 16}, {1, 4}, {0, 2}, {0, 4}}, h.Scene) && h.Scene[0] != 14 && h.Scene[0] != 15;
  if (field == "run") return numbers({{0, 1}, {0, 6}, {0, 1}, {0, 4}}, h.Run);
  // Each spawn line appends one more entry.
  if (field == "spawn") return numbers({{0, 1L << 40}, {1, 32767}, {0, 32767}}, h.Spawns.emplace_back());
  if (field == "options") return ReadNumbers(words, h.Saved.Options, -32768, 32767);
  if (field == "savebuffer") return ReadNumbers(words, h.Saved.SaveBuffer, -32768, 32767);
  if (field == "rank") {
    long long slot, score, pilot;
    std::string name, extra;
    if (!(words >> w) || !ParseWhole(w, 0, 25, slot)) return false;
    if (!(words >> w) || !ParseWhole(w, -2147483648LL, 2147483647LL, score)) return false;
    if (!(words >> w) || !ParseWhole(w, -32768, 32767, pilot)) return false;
    if (!(words >> w) || !TextOfHex(w, name) || (words >> extra)) return false;
    // A later line for the same slot overwrites the earlier one.
    h.Saved.RankScore(static_cast<int>(slot)) = static_cast<Long>(score);
    h.Saved.RankPilot(static_cast<int>(slot)) = static_cast<Integer>(pilot);
    h.Saved.RankName(static_cast<int>(slot)) = name;
    return true;
  }
  // An unknown header field is a damaged line.
  return false;
}

// The recorder writes a step only when this says the sample changed.
bool SameSample(const InputSample& a, const InputSample& b) {
  return a.HeldKeys == b.HeldKeys && a.PadPresent == b.PadPresent && a.PadX == b.PadX && a.PadY == b.PadY &&
         a.PadButtons == b.PadButtons && a.PadLost == b.PadLost;
}

// The script's steps due by this pass; menu commands queue to run with the pass's others.
void AdvanceScript() {
  // Every step due by now applies, so several steps at one tick end with the last sample; menu
  // steps queue in file order. Tick is raised before the sample is taken, so steps at ticks 0 and
  // 1 both apply on the first pass.
  while (NextStep < Script.Steps.size() && Script.Steps[NextStep].AtTick <= Tick) {
    const ScriptStep& step = Script.Steps[NextStep++];
    if (!step.Menu.empty()) {
      QueueMenuAction([command = step.Menu] { RunMenuCommandText(command); });
      continue;
    }
    ScriptSample = step.Sample;
    ScriptSampleTick = Tick;
  }
  // A lost pad is one pass's news.
  if (ScriptSampleTick != Tick) ScriptSample.PadLost = false;
}

// The last step's own pass still counts as script: with the last step at tick 100 this turns true
// at tick 101. An empty script has ended at once.
bool ScriptEnded() { return NextStep >= Script.Steps.size() && (Script.Steps.empty() || Script.Steps.back().AtTick < Tick); }

// The devices' reading as a sample. The pad's axes are kept only as far as the game tells them
// apart (pushed one way, centred, pushed the other), so a recording does not fill with noise.
InputSample DeviceSample() {
  const DeviceReading r = ReadDevices();
  InputSample s;
  s.HeldKeys = r.HeldKeys;
  s.PadPresent = r.PadPresent;
  // Readings below `low` become 0, above `high` 65535, and anything between 32768.
  auto snap = [](Long v, Long low, Long high) -> Long { return v < low ? 0 : v > high ? 65535 : 32768; };
  if (s.PadPresent) {
    s.PadX = snap(r.PadX, JoyLeftLimit, JoyRightLimit);
    s.PadY = snap(r.PadY, JoyUpLimit, JoyDownLimit);
    s.PadButtons = r.PadButtons;
  }
  // Copied even when no pad is present.
  s.PadLost = r.PadLost;
  return s;
}

void RecordSample(const InputSample& s) {
  // LastRecorded starts as an empty sample, so an empty first sample writes no step.
  if (!RecordOn || SameSample(s, LastRecorded)) return;
  LastRecorded = s;
  Record.Steps.push_back(ScriptStep{Tick, s, ""});
}

}  // namespace

bool ParseInputScript(const std::string& source, InputScript& script, std::string& error) {
  // The script is cleared first, so a failed parse leaves a partial result.
  script = InputScript{};
  // A byte-order mark, as some editors write, is not part of the first line.
  const std::string text = source.compare(0, 3, "\xEF\xBB\xBF") == 0 ? source.substr(3) : source;
  // The reported line counts the newlines before the NUL, plus one.
  if (const size_t nul = text.find('\0'); nul != std::string::npos) {
    error = "line " + std::to_string(1 + std::count(text.begin(), text.begin() + nul, '\n')) +
            ": a NUL byte; an input script is text";
    return false;
  }
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  long lastTick = -1;
  std::map<std::string, int> headerFields;
  while (std::getline(lines, line)) {
    ++number;
    // Drops the CR of a CRLF line ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (number == 1 && line == ReplayMark) {
      script.Replay = ReplayHeader{};
      continue;
    }
    std::istringstream words(line);
    std::string word;
    // A line of only spaces has no word and is skipped.
    if (!(words >> word)) continue;
    if (word[0] == '#') {
      // Outside a replay every '#' line is a comment.
      if (!script.Replay) continue;
      std::string field, why;
      if (!ParseHeaderLine(line, *script.Replay, field, why))
        return fail(why.empty() ? "a damaged replay header line '" + line + "'" : why);
      ++headerFields[field];
      continue;
    }
    ScriptStep step{};
    long long at;
    // Ticks may repeat but never go back.
    if (!ParseWhole(word, 0, 1LL << 40, at) || at < lastTick)
      return fail("expected a tick not before the previous one, got '" + word + "'");
    step.AtTick = lastTick = static_cast<long>(at);
    // Remembers the position after the tick so a second word that is not "menu" can be read again
    // as a key.
    std::streampos rest = words.tellg();
    if (words >> word && word == "menu") {
      if (!ValidMenuCommand(words, step.Menu)) return fail("a menu command it does not know: '" + line + "'");
      script.Steps.push_back(step);
      continue;
    }
    // A line with only a tick leaves the stream at eof; without clear() the seekg would fail and
    // the loop would read nothing.
    words.clear();
    words.seekg(rest);
    while (words >> word) {
      if (word.rfind("pad:", 0) == 0) {
        // A second pad word is rejected.
        if (step.Sample.PadPresent || !ParsePad(word, step)) return fail("expected pad:X,Y,BUTTONS, got '" + word + "'");
      } else if (word == "padlost") {
        step.Sample.PadLost = true;
      } else if (auto key = ScriptKeys.find(word); key != ScriptKeys.end()) {
        // A key listed twice is held twice.
        step.Sample.HeldKeys.push_back(key->second);
      } else {
        return fail("unknown key '" + word + "'");
      }
    }
    // A tick with no words is a step that releases every key.
    script.Steps.push_back(step);
  }
  if (script.Replay) {
    // The required fields must each appear exactly once; run, start-area, scene and spawn are
    // optional.
    for (const char* field : {"version", "seed", "options", "savebuffer", "ticks"})
      if (headerFields[field] != 1) {
        error = std::string("the replay's header needs one '# ") + field + "' line";
        return false;
      }
    // Counts rank lines, one for each of slots 0..25 when none repeats.
    if (headerFields["rank"] != 26) {
      error = "the replay's header needs the 26 '# rank' lines";
      return false;
    }
  }
  return true;
}

std::string InputScriptText(const InputScript& script) {
  std::ostringstream out;
  if (const auto& h = script.Replay) {
    out << ReplayMark << "\n# version " << h->Version << "\n# seed " << h->Seed << "\n# ticks " << h->Ticks
        << "\n# options" << Join(h->Saved.Options) << "\n# savebuffer" << Join(h->Saved.SaveBuffer) << "\n";
    auto line = [&](const char* field, const std::vector<long>& values) {
      // Optional fields with no values write no line.
      if (values.empty()) return;
      out << "# " << field;
      for (long v : values) out << " " << v;
      out << "\n";
    };
    line("run", h->Run);
    line("start-area", h->StartArea);
    line("scene", h->Scene);
    for (const auto& spawn : h->Spawns) line("spawn", spawn);
    for (int i = 0; i <= 25; ++i)
      out << "# rank " << i << " " << h->Saved.RankScore(i) << " " << h->Saved.RankPilot(i) << " "
          << HexOf(h->Saved.RankName(i)) << "\n";
  }
  for (const ScriptStep& step : script.Steps) {
    out << step.AtTick;
    if (!step.Menu.empty()) {
      out << " menu " << step.Menu << "\n";
      continue;
    }
    const InputSample& s = step.Sample;
    for (Long key : s.HeldKeys) out << " " << KeyName(key);
    // Buttons print unsigned, matching the 0..0xFFFFFFFF range the parser takes.
    if (s.PadPresent) out << " pad:" << s.PadX << "," << s.PadY << "," << static_cast<uint32_t>(s.PadButtons);
    if (s.PadLost) out << " padlost";
    out << "\n";
  }
  return out.str();
}

void UseDeviceInput() { Chosen = Source::Devices; }

void UseAutopilotInput() { Chosen = Source::Autopilot; }

void UseScriptInput(InputScript script) {
  Chosen = Source::Script;
  Script = std::move(script);
  // Starts the script again from its first step.
  NextStep = 0;
  ScriptSample = InputSample{};
  ScriptSampleTick = -1;
}

void StartRecording() {
  RecordOn = true;
  // The header stays empty until NoteRecordingStart fills it.
  Record = InputScript{};
  LastRecorded = InputSample{};
}

bool Recording() { return RecordOn; }

void PrepareReplayStart() {
  // Plain scripts without a header leave the loaded saves alone.
  if (Chosen != Source::Script || !Script.Replay) return;
  UseSavedState(Script.Replay->Saved);
  // A replay shows a game again; it does not change the player's ranking or settings.
  SavingDisabled = true;
}

void NoteRecordingStart(uint32_t seed) {
  if (!RecordOn) return;
  ReplayHeader h;
  h.Version = VersionText;
  h.Seed = seed;
  h.Saved = CurrentSavedState();
  const RunOptionsRec& o = RunOptions;
  // The run line is always written; start-area and scene only when the run gave them.
  h.Run = {o.Unhurt ? 1 : 0, o.Slot, o.DifficultyGiven ? 1 : 0, o.StartDifficulty};
  if (o.StartAreaId > 0) h.StartArea = {o.StartAreaId, o.Pilot, o.StartDifficulty, o.AreaFrameStart};
  if (o.Scene > 0) h.Scene = {o.Scene, o.Pilot, o.Route, o.StartDifficulty};
  for (const auto& spawn : o.Spawns) h.Spawns.push_back({spawn.AtTick, spawn.Kind, spawn.Member});
  Record.Replay = h;
}

void TakeInputSample() {
  InputSample s;
  if (Chosen == Source::Script || Chosen == Source::Autopilot) {
    if (Chosen == Source::Script) {
      AdvanceScript();
      s = ScriptSample;
    } else if (AutopilotActive()) {
      AutopilotHeldKeys(s.HeldKeys);
    }
    if (!IsHeadless()) {
      // Watching a replay or the pilot in the window: the player may still quit or switch the
      // screen mode, and once a replay has ended the game is the player's.
      InputSample own = DeviceSample();
      // Once the script has ended the player's own sample replaces it whole; until then only Esc
      // and F2 are taken from the devices.
      if (Chosen == Source::Script && ScriptEnded()) {
        s = own;
      } else {
        for (Long key : own.HeldKeys)
          if (key == VK_ESCAPE || key == VK_F2) s.HeldKeys.push_back(key);
      }
    }
  } else if (Chosen == Source::Devices && !IsHeadless()) {
    s = DeviceSample();
  }
  // The merged sample is what gets recorded, so Esc or F2 pressed while watching goes into a
  // recording too.
  RecordSample(s);
  ApplyInputSample(s);
}

void RecordMenuCommand(const std::string& command) {
  if (!RecordOn) return;
  ScriptStep step;
  step.AtTick = Tick;
  step.Menu = command;
  Record.Steps.push_back(step);
}

std::string RecordingText() {
  InputScript out = Record;
  // The copy gets the pass count so far; the record itself keeps its header unchanged.
  if (out.Replay) out.Replay->Ticks = Tick;
  return InputScriptText(out);
}

bool WriteRecording(const std::string& path, std::string& error) {
  const std::string text = RecordingText();
  return WriteFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()), &error);
}

void SaveWindowRecording() {
  // Only a window run played from the devices keeps its own replays.
  if (!RecordOn || IsHeadless() || Chosen != Source::Devices) return;
  namespace fs = std::filesystem;
  const fs::path last = SaveFile("replays/last.txt");
  std::error_code ec;
  fs::create_directories(last.parent_path(), ec);
  // Rotation happens once per run; later saves in the same run only overwrite last.txt.
  if (!RecordRotated) {
    RecordRotated = true;
    // Filesystem errors land in `ec` and are not reported; a failed rename leaves the old last.txt
    // to be overwritten.
    if (fs::exists(last, ec)) fs::rename(last, last.parent_path() / "previous.txt", ec);
  }
  std::string error;
  // A failed write is reported on stderr and the game goes on.
  if (!WriteRecording(last.string(), error)) std::fprintf(stderr, "veltra: cannot save the replay %s: %s\n", last.c_str(), error.c_str());
  GameSinceSave = false;
}

void NoteSceneForRecording(Integer scene) {
  // Entering a game arms the save; reaching the title with it armed writes the recording and
  // disarms it.
  if (scene == SceneGame) GameSinceSave = true;
  if (scene == SceneTitle && GameSinceSave) SaveWindowRecording();
}

void ResetInputSource() {
  Chosen = Source::Nothing;
  Script = InputScript{};
  NextStep = 0;
  ScriptSample = InputSample{};
  ScriptSampleTick = -1;
  RecordOn = false;
  Record = InputScript{};
  LastRecorded = InputSample{};
  RecordRotated = false;
  GameSinceSave = false;
}
