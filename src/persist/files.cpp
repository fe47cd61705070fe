#include "persist/files.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "game/state.h"
#include "persist/ranking.h"
#include "platform/devices.h"
#include "platform/dump.h"
#include "platform/files.h"
#include "platform/event_log.h"
#include "stages/state.h"

SpecArray<Long, 0, 25> RankScore;
SpecArray<std::string, 0, 25> RankName;
SpecArray<Integer, 0, 25> RankPilot;
SpecArray<Integer, 0, 20> SaveBuffer;
SpecArray<std::string, 0, 4> NameRows;
bool SavingDisabled = false;

namespace {

const char* const SaveFileNames[] = {"score.dat", "data.dat"};
// Per saved file: it was there at start-up but could not be read; a failed save was reported.
SpecArray<bool, 0, 1> KeepUnreadable;
SpecArray<bool, 0, 1> SaveFaultReported;
std::optional<SavedState> GivenSavedState;

// score.dat: 26 records of a 32-bit score, a 16-bit byte count, the name's Shift-JIS bytes and a
// 16-bit pilot. The longest file that layout allows is read; anything after the records is ignored.
constexpr size_t ScoreFileLimit = 26 * (4 + 2 + 65535 + 2);
// data.dat: the 21 options as 16-bit integers.
constexpr size_t DataFileSize = 2 * 21;

// A name longer than this is not one the game made (seven full-width characters take 14 bytes);
// it is not taken, so the ranking never has to draw an endless string.
constexpr size_t MaxNameBytes = 64;

// The values a file may give each option: what the menus and screens can set. A value outside its
// range would break the code that reads it (a joystick bit, the frame wait, the ship count), so it
// is not taken and the option keeps its value.
struct OptionRange {
  Integer Lo, Hi;
};
const SpecArray<OptionRange, 0, 20> OptionRanges{{
    {0, 4},                                                          // difficulty
    {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1},                          // menu switches
    {0, 1000},                                                       // FrameMs
    {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9},  // clear records
    {0, 1},                                                          // screen mode
    {-32768, 32767},                                                 // not used by the game: kept as stored
    {0, 12}, {0, 12},                                                // joystick buttons for fire and pause
    {0, 4},                                                          // ships per game (below 2 becomes 3 at start-up)
}};

constexpr Long MaxScore = 9999999;

// Little-endian reads that stop at the end of the bytes: false, and `at` unchanged, when the
// value is not wholly there.
bool ReadLittleEndian(const std::vector<uint8_t>& bytes, size_t& at, int size, uint32_t& value) {
  if (bytes.size() - at < static_cast<size_t>(size)) return false;
  value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  at += size;
  return true;
}

void WriteLittleEndian(std::vector<uint8_t>& bytes, int size, uint32_t value) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Reads the ranking records one value at a time. A value that is out of range, or a name that is
// too long or not Shift-JIS, is skipped and its entry keeps what it had; at the first value cut off
// by the end of the file everything after it keeps what it had.
void ReadScoreFile(const std::vector<uint8_t>& bytes) {
  size_t at = 0;
  for (int i = 0; i <= 25; ++i) {
    uint32_t score, length, pilot;
    if (!ReadLittleEndian(bytes, at, 4, score)) return;
    const Long signedScore = static_cast<Long>(score);
    if (signedScore >= 0 && signedScore <= MaxScore) RankScore(i) = signedScore;
    if (!ReadLittleEndian(bytes, at, 2, length) || bytes.size() - at < length) return;
    const std::string raw(bytes.begin() + at, bytes.begin() + at + length);
    at += length;
    std::string name;
    if (length <= MaxNameBytes && ShiftJisToUtf8(raw, name)) RankName(i) = name;
    if (!ReadLittleEndian(bytes, at, 2, pilot)) return;
    const Integer signedPilot = static_cast<Integer>(pilot);
    if (signedPilot >= 0 && signedPilot <= 3) RankPilot(i) = signedPilot;
  }
}

// Reads as many whole options as the file holds into SaveBuffer and takes those in range.
void ReadDataFile(const std::vector<uint8_t>& bytes) {
  const int count = static_cast<int>(std::min<size_t>(bytes.size() / 2, 21));
  size_t at = 0;
  for (int i = 0; i < count; ++i) {
    uint32_t value = 0;
    ReadLittleEndian(bytes, at, 2, value);
    SaveBuffer(i) = static_cast<Integer>(value);
  }
  for (int i = 0; i < count; ++i) {
    if (SaveBuffer(i) >= OptionRanges(i).Lo && SaveBuffer(i) <= OptionRanges(i).Hi) Options(i) = SaveBuffer(i);
  }
}

std::vector<uint8_t> ScoreFileBytes() {
  std::vector<uint8_t> bytes;
  for (int i = 0; i <= 25; ++i) {
    WriteLittleEndian(bytes, 4, static_cast<uint32_t>(RankScore(i)));
    // Names come from the grid or from a file, so they always convert; one that does not is
    // stored empty rather than as bytes no reader could decode.
    std::string name;
    if (!Utf8ToShiftJis(RankName(i), name) || name.size() > MaxNameBytes) name.clear();
    WriteLittleEndian(bytes, 2, static_cast<uint32_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    WriteLittleEndian(bytes, 2, static_cast<uint16_t>(RankPilot(i)));
  }
  return bytes;
}

std::vector<uint8_t> OptionsFileBytes() {
  std::vector<uint8_t> bytes;
  for (int i = 0; i <= 20; ++i) WriteLittleEndian(bytes, 2, static_cast<uint16_t>(SaveBuffer(i)));
  return bytes;
}

}  // namespace

void LoadStartupData() {
  NameRows(0) = "ＡＢＣＤＥＦＧＨＩＪＫＬＭ";
  NameRows(1) = "ＮＯＰＱＲＳＴＵＶＷＸＹＺ";
  NameRows(2) = "０１２３４５６７８９　　　";
  NameRows(3) = "！＄％＆￥・＿＠：；＼／＾";
  NameRows(4) = "（）♪□＊＋－．　　←→終";

  Options(0) = 2;
  for (int i = 1; i <= 5; ++i) Options(i) = 0;
  Options(6) = 30;
  for (int i = 7; i <= 15; ++i) Options(i) = 9;
  Options(16) = 1;
  Options(17) = 1;
  Options(18) = 1;
  Options(19) = PadStart;  // a fresh install fires with a pad's south button and pauses with Start
  Options(20) = 3;

  for (int d = 0; d <= 4; ++d) {
    for (int k = 0; k <= 4; ++k) {
      RankScore(k + 5 * d) = (6 - k) * 5000;
      RankPilot(k + 5 * d) = 0;
      RankName(k + 5 * d) = "NUMBER " + std::to_string(k + 1);
    }
  }

  RemoveStaleTemporaries({SaveFileNames[0], SaveFileNames[1]});
  if (GivenSavedState) {
    Options = GivenSavedState->Options;
    SaveBuffer = GivenSavedState->SaveBuffer;
    RankScore = GivenSavedState->RankScore;
    RankPilot = GivenSavedState->RankPilot;
    RankName = GivenSavedState->RankName;
    GivenSavedState.reset();
  } else {
    if (PathExists(SavedFileToLoad(SaveFileNames[0]))) LoadSaveFile(0);
    if (PathExists(SavedFileToLoad(SaveFileNames[1]))) {
      LoadSaveFile(1);
      if (Options(20) < 2) Options(20) = 3;
    }
  }

  SetGameStartValues();
  SetStartupCourse();
}

SavedState CurrentSavedState() { return SavedState{Options, SaveBuffer, RankScore, RankPilot, RankName}; }

void UseSavedState(const SavedState& state) { GivenSavedState = state; }

void LoadSaveFile(Integer kind) {
  if (kind != 0 && kind != 1) return;
  std::vector<uint8_t> bytes;
  const std::string path = SavedFileToLoad(SaveFileNames[kind]);
  if (!ReadFileBytes(path, bytes, kind == 0 ? ScoreFileLimit : DataFileSize)) {
    // The file is there but cannot be read (no permission, a folder, a pipe): the game runs on the
    // defaults and never writes them over the player's file.
    KeepUnreadable(kind) = true;
    std::fprintf(stderr, "veltra: cannot read %s; it is left as it is and not saved over\n", path.c_str());
    LogEvent("load", "file=" + std::string(SaveFileNames[kind]) + " error=unreadable");
    return;
  }
  if (kind == 0)
    ReadScoreFile(bytes);
  else
    ReadDataFile(bytes);
}

void SaveSaveFile(Integer kind) {
  if (UnhurtRun) {
    // An unhurt run's scores and clears were not earned: the player's files stay as they were.
    if (kind == 0 || kind == 1) LogEvent("save-skipped", "file=" + std::string(SaveFileNames[kind]));
    return;
  }
  std::vector<uint8_t> bytes;
  if (kind == 0) {
    bytes = ScoreFileBytes();
  } else if (kind == 1) {
    Options(0) = Difficulty;
    Options(6) = FrameMs;
    for (int i = 0; i <= 20; ++i) SaveBuffer(i) = Options(i);
    bytes = OptionsFileBytes();
  } else {
    return;
  }
  // The game's own state is as after any save; only the file is left alone.
  if (SavingDisabled) return;
  const std::string name = SaveFileNames[kind];
  std::string error;
  if (KeepUnreadable(kind)) {
    error = "not saved over a file that could not be read";
  } else if (WriteFileAtomically(SaveFile(name), bytes, &error)) {
    LogEvent("save", "file=" + name);
    return;
  }
  if (!SaveFaultReported(kind)) std::fprintf(stderr, "veltra: cannot save %s: %s\n", name.c_str(), error.c_str());
  SaveFaultReported(kind) = true;
  for (char& c : error)
    if (c == ' ') c = '_';
  LogEvent("save", "file=" + name + " error=" + error);
}

void ResetPersistState() {
  SavingDisabled = false;
  GivenSavedState.reset();
  KeepUnreadable = {};
  SaveFaultReported = {};
  RankScore = {};
  RankName.Fill("");
  RankPilot = {};
  SaveBuffer = {};
  NameRows.Fill("");
  NameChars.Fill("");
  NameCursor = 0;
}

void DumpPersistState(StateDump& d) {
  d.Array("RankScore", RankScore);
  d.Array("RankName", RankName);
  d.Array("RankPilot", RankPilot);
  d.Array("SaveBuffer", SaveBuffer);
  d.Array("NameRows", NameRows);
  d.Array("NameChars", NameChars);
  d.Field("NameCursor", NameCursor);
}
