// score.dat and data.dat: start-up defaults, round trips, files from other writers, damaged files.
#include <string>
#include <vector>

#include "game/state.h"
#include "persist/files.h"
#include "persist/persist_test.h"
#include "platform/event_log.h"
#include "stages/state.h"

namespace {

struct Entry {
  Long Score;
  std::string Name;
  Integer Pilot;
};

// The table LoadStartupData makes when there is no file. Entry 25 has no default.
std::vector<Entry> DefaultRanking() {
  std::vector<Entry> table;
  // Scores repeat every five entries: i = 0 gives 30000 and "NUMBER 1", i = 4 gives 10000 and
  // "NUMBER 5", and i = 5 starts again at 30000 with "NUMBER 1".
  for (int i = 0; i <= 24; ++i) table.push_back({(6 - i % 5) * 5000, "NUMBER " + std::to_string(i % 5 + 1), 0});
  table.push_back({0, "", 0});
  return table;
}

// Compares all 26 entries, 0 to 25, so expected must hold at least 26 of them; each failure names
// its entry.
void ExpectRanking(const std::vector<Entry>& expected) {
  for (int i = 0; i <= 25; ++i) {
    EXPECT_EQ(RankScore(i), expected[i].Score) << "entry " << i;
    EXPECT_EQ(RankName(i), expected[i].Name) << "entry " << i;
    EXPECT_EQ(RankPilot(i), expected[i].Pilot) << "entry " << i;
  }
}

// Indexed like Options(0) to Options(20); the tests also use it as the content of a data.dat that
// holds only default values.
const Integer DefaultOptions[21] = {2, 0, 0, 0, 0, 0, 30, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 1, 1, 8, 3};

// Each value becomes 2 little-endian bytes, so 21 options make the 42-byte data.dat the save test
// expects.
std::vector<uint8_t> OptionBytes(const std::vector<int>& values) {
  std::vector<uint8_t> bytes;
  for (int v : values) AppendLittleEndian(bytes, 2, v);
  return bytes;
}

using SaveFilesTest = PersistTest;

TEST_F(SaveFilesTest, StartupWithoutFilesSetsEveryDefault) {
  LoadStartupData();

  for (int i = 0; i <= 20; ++i) EXPECT_EQ(Options(i), DefaultOptions[i]) << "Options(" << i << ")";
  ExpectRanking(DefaultRanking());
  EXPECT_EQ(NameRows(0), "ＡＢＣＤＥＦＧＨＩＪＫＬＭ");
  EXPECT_EQ(NameRows(1), "ＮＯＰＱＲＳＴＵＶＷＸＹＺ");
  EXPECT_EQ(NameRows(2), "０１２３４５６７８９　　　");
  EXPECT_EQ(NameRows(3), "！＄％＆￥・＿＠：；＼／＾");
  EXPECT_EQ(NameRows(4), "（）♪□＊＋－．　　←→終");

  for (Integer p = 1; p <= 3; ++p) {
    const PlayerRec& r = Players(p);
    EXPECT_TRUE(r.ShipType == p && r.MainShot == p && r.SubShot == p && r.Missile == p && r.ChargeType == p &&
                r.Pilot == p)
        << "Players(" << p << ")";
  }
  const PlayerRec& edit = Players(4);
  EXPECT_TRUE(edit.MainShot == 4 && edit.SubShot == 4 && edit.Missile == 4 && edit.ChargeType == 4);
  EXPECT_TRUE(edit.ShipType >= 1 && edit.ShipType <= 3 && edit.Pilot >= 1 && edit.Pilot <= 3);
  EXPECT_EQ(CurPlayer, 4);
  EXPECT_EQ(PlayerHitLeft, 13);
  EXPECT_EQ(PlayerHitTop, 3);
  EXPECT_EQ(PlayerHitRight, 18);
  EXPECT_EQ(PlayerHitBottom, 14);
  EXPECT_EQ(ChargeMax, 27);
  EXPECT_EQ(ExtendCount, 1);
  EXPECT_EQ(Lives, 3);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PlayerFx(0), 23);
  EXPECT_EQ(PlayerFx(1), 26);
  EXPECT_EQ(Rank, 1);
  EXPECT_EQ(FrameMs, 30);
  const Integer order[] = {0, 4, 6, 3, 2, 7, 9};
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(AreaOrder(i), order[i]);
  EXPECT_EQ(CourseSlot, 6);
  EXPECT_EQ(AreaId, 9);
}

TEST_F(SaveFilesTest, StartupRaisesTooFewShipsToThree) {
  const struct {
    int Saved, Expected;
  } cases[] = {{0, 3}, {1, 3}, {2, 2}, {4, 4}};
  for (const auto& c : cases) {
    std::vector<int> values(DefaultOptions, DefaultOptions + 21);
    values[20] = c.Saved;
    WriteSaved("data.dat", OptionBytes(values));
    LoadStartupData();
    EXPECT_EQ(Options(20), c.Expected) << "saved " << c.Saved;
  }
}

TEST_F(SaveFilesTest, ScoreFileRoundTripsByteForByte) {
  LoadStartupData();
  // Names with full-width spaces and symbols, and entry 25, which has no default, make the round
  // trip cover every record.
  RankScore(0) = 9999999;
  RankName(0) = "ＡＢＣ";
  RankPilot(0) = 3;
  RankName(12) = "　　　　　　　";
  RankName(24) = "終！＄％＆￥・";
  RankName(25) = "－＼～♪□←→";
  RankPilot(25) = 2;
  SaveSaveFile(0);

  const std::vector<uint8_t> bytes = ReadSaved("score.dat");
  // Full-width characters take two bytes, half-width ones one: "NUMBER 2" is 8 bytes.
  const std::vector<uint8_t> start =
      ScoreRecord(9999999, "\x82\x60\x82\x61\x82\x62", 3) + ScoreRecord(25000, "NUMBER 2", 0);
  // The file must be at least as long as the first two expected records before that prefix can be
  // compared.
  ASSERT_GE(bytes.size(), start.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + start.size()), start);
  // Each record costs 8 fixed bytes plus its name's Shift-JIS length, summed over all 26 entries;
  // a name that cannot convert fails here rather than giving a wrong size.
  size_t expectedSize = 0;
  for (int i = 0; i <= 25; ++i) {
    std::string sjis;
    ASSERT_TRUE(Utf8ToShiftJis(RankName(i), sjis)) << RankName(i);
    expectedSize += 8 + sjis.size();
  }
  EXPECT_EQ(bytes.size(), expectedSize);

  std::vector<Entry> saved;
  for (int i = 0; i <= 25; ++i) saved.push_back({RankScore(i), RankName(i), RankPilot(i)});
  // The in-memory tables are cleared first, so the compare after LoadSaveFile(0) sees only what
  // came from the file.
  ResetPersistState();
  LoadSaveFile(0);
  ExpectRanking(saved);
}

TEST_F(SaveFilesTest, DataFileStoresDifficultyAndFrameTime) {
  LoadStartupData();
  const std::vector<int> values = {2, 1, 0, 1, 0, 1, 30, 0, 1, 2, 3, 4, 5, 6, 9, 9, 0, -2, 12, 0, 4};
  for (int i = 0; i <= 20; ++i) Options(i) = static_cast<Integer>(values[i]);
  // The settings screens were never opened: the live values go into elements 0 and 6.
  Difficulty = 4;
  FrameMs = 45;
  SaveSaveFile(1);

  // Only elements 0 and 6 differ from what was put into Options: 4 comes from Difficulty and 45
  // from FrameMs, while the other values, -2 included, are written and loaded back unchanged.
  std::vector<int> expected = values;
  expected[0] = 4;
  expected[6] = 45;
  EXPECT_EQ(ReadSaved("data.dat"), OptionBytes(expected));

  // Options is emptied first, so every compared element must come from the file.
  Options = {};
  LoadSaveFile(1);
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(Options(i), expected[i]) << "Options(" << i << ")";
}

TEST_F(SaveFilesTest, FilesFromAnotherWriterLoad) {
  const struct {
    const char* Bytes;
    const char* Name;
  } names[] = {
      {"\x82\x60\x82\x61\x82\x62", "ＡＢＣ"}, {"NUMBER 1", "NUMBER 1"}, {"", ""},
      {"\x8f\x49\x81\x40", "終　"},           {"\xb1\xb2", "ｱｲ"},
  };
  std::vector<uint8_t> score;
  std::vector<Entry> expected;
  // Entries cycle through five names and four pilot numbers, with scores falling from 100000 to
  // 99975, so no entry matches its default.
  for (int i = 0; i <= 25; ++i) {
    // The empty name loads as empty rather than falling back to a default name.
    const auto& name = names[i % 5];
    score = score + ScoreRecord(100000 - i, name.Bytes, static_cast<int16_t>(i % 4));
    expected.push_back({100000 - i, name.Name, static_cast<Integer>(i % 4)});
  }
  WriteSaved("score.dat", score);
  const std::vector<int> options = {1, 1, 1, 0, 0, 1, 45, 0, 6, 9, 2, 9, 9, 5, 9, 9, 0, 7, 3, 4, 2};
  WriteSaved("data.dat", OptionBytes(options));

  LoadStartupData();

  ExpectRanking(expected);
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(Options(i), options[i]) << "Options(" << i << ")";
  // FrameMs takes element 6 of the loaded options, 45 here.
  EXPECT_EQ(FrameMs, 45);
}

TEST_F(SaveFilesTest, DamagedScoreFilesKeepWhatCannotBeRead) {
  // One good record, then a score of 35000 and a name length that the 3 bytes left cannot hold.
  std::vector<uint8_t> tailless = ScoreRecord(40000, "\x82\x60\x82\x61", 1);
  AppendLittleEndian(tailless, 4, 35000);
  AppendLittleEndian(tailless, 2, 60000);  // a name far longer than the rest of the file
  tailless = tailless + std::vector<uint8_t>{'a', 'b', 'c'};

  std::vector<uint8_t> longFile;
  // 26 valid records, then 100000 bytes of 0xFF; only the first 26 records are read.
  for (int i = 0; i <= 25; ++i) longFile = longFile + ScoreRecord(50000, "\x82\x77", 2);
  longFile.resize(longFile.size() + 100000, 0xFF);

  // A bad field does not discard its whole record: past-the-end names keep the score, names that
  // are not Shift-JIS or are 65 bytes long fall back to the default name with score and pilot
  // taken, and scores of -1 or 10000000 and pilots of 7 or -1 keep their defaults while the name
  // is taken.
  const struct {
    const char* What;
    std::vector<uint8_t> Bytes;
    std::vector<Entry> Read;  // the leading entries the file gives; the others keep their defaults
  } cases[] = {
      {"empty file", {}, {}},
      {"name length past the end", tailless, {{40000, "ＡＢ", 1}, {35000, "NUMBER 2", 0}}},
      {"truncated record", ScoreRecord(40000, "Z", 1) + std::vector<uint8_t>{0x10, 0x27}, {{40000, "Z", 1}}},
      {"name not Shift-JIS", ScoreRecord(40000, "\x81\x20", 2) + ScoreRecord(35000, "\x82\x62\x82\x63", 3),
       {{40000, "NUMBER 1", 2}, {35000, "ＣＤ", 3}}},
      {"name cut inside a character", ScoreRecord(40000, "\x82", 2), {{40000, "NUMBER 1", 2}}},
      {"name too long", ScoreRecord(40000, std::string(65, 'A'), 1), {{40000, "NUMBER 1", 1}}},
      {"values out of range", ScoreRecord(-1, "\x82\x60", 7) + ScoreRecord(10000000, "\x82\x61", -1),
       {{30000, "Ａ", 0}, {25000, "Ｂ", 0}}},
      {"extra-long file", longFile, std::vector<Entry>(26, {50000, "Ｘ", 2})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    WriteSaved("score.dat", c.Bytes);
    LoadStartupData();
    // Each case starts from a fresh load, so any entry the file does not give must equal
    // DefaultRanking; the entries in Read replace defaults from entry 0 onward.
    std::vector<Entry> expected = DefaultRanking();
    for (size_t i = 0; i < c.Read.size(); ++i) expected[i] = c.Read[i];
    ExpectRanking(expected);
  }
}

TEST_F(SaveFilesTest, DamagedDataFilesKeepWhatCannotBeRead) {
  // Every element starts at its default, so only the six set below can differ; of these only
  // element 1 is taken, and the rest load as defaults.
  std::vector<int> outOfRange(DefaultOptions, DefaultOptions + 21);
  outOfRange[0] = 7;     // no such difficulty
  outOfRange[1] = 1;     // in range: taken
  outOfRange[6] = -5;    // frame time
  outOfRange[16] = 2;    // screen mode
  outOfRange[18] = 40;   // joystick button
  outOfRange[20] = 100;  // ships per game

  std::vector<int> full = {4, 1, 1, 1, 1, 1, 60, 0, 1, 2, 3, 4, 5, 6, 0, 1, 0, 5, 12, 11, 4};
  // A valid file followed by 1000 bytes of 0x7F; the first 42 bytes give all 21 options.
  std::vector<uint8_t> longFile = OptionBytes(full);
  longFile.resize(longFile.size() + 1000, 0x7F);

  // A short file fills only the leading elements it holds, and the rest keep the start-up
  // defaults; a trailing odd byte is ignored.
  const struct {
    const char* What;
    std::vector<uint8_t> Bytes;
    std::vector<int> Expected;
  } cases[] = {
      {"empty file", {}, std::vector<int>(DefaultOptions, DefaultOptions + 21)},
      {"five values", OptionBytes({4, 1, 1, 1, 1}), {4, 1, 1, 1, 1, 0, 30, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 1, 1, 8, 3}},
      {"half a value at the end", OptionBytes({3, 1}) + std::vector<uint8_t>{1},
       {3, 1, 0, 0, 0, 0, 30, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 1, 1, 8, 3}},
      {"extra-long file", longFile, full},
      {"values out of range", OptionBytes(outOfRange),
       {2, 1, 0, 0, 0, 0, 30, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 1, 1, 8, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    WriteSaved("data.dat", c.Bytes);
    LoadStartupData();
    for (int i = 0; i <= 20; ++i) EXPECT_EQ(Options(i), c.Expected[i]) << "Options(" << i << ")";
  }
}

TEST_F(SaveFilesTest, SavesReplaceTheFileWholeAndAreLogged) {
  const std::string log = Folder + "/events.log";
  ASSERT_TRUE(OpenEventLog(log));
  LoadStartupData();
  // A 5000-byte junk score.dat must be replaced whole, so its size afterwards is that of the new
  // records alone.
  WriteSaved("score.dat", std::vector<uint8_t>(5000, 0xAA));
  SaveSaveFile(0);
  SaveSaveFile(1);
  CloseEventLog();

  LoadSaveFile(0);
  ExpectRanking(DefaultRanking());
  // 26 records of 8 fixed bytes, plus 8 bytes for each of the 25 default names; entry 25's name is
  // empty.
  EXPECT_EQ(ReadSaved("score.dat").size(), 26 * 8 + 25 * 8u);
  // 21 options of 2 bytes each.
  EXPECT_EQ(ReadSaved("data.dat").size(), 42u);
  std::ifstream in(log);
  std::vector<std::string> events;
  // Whatever precedes "event=" on a log line is dropped, so only the event fields are compared.
  for (std::string line; std::getline(in, line);) events.push_back(line.substr(line.find("event=")));
  EXPECT_EQ(events, (std::vector<std::string>{"event=save file=score.dat", "event=save file=data.dat"}));
}

TEST_F(SaveFilesTest, AnUnhurtRunSavesNothing) {
  const std::string log = Folder + "/events.log";
  ASSERT_TRUE(OpenEventLog(log));
  LoadStartupData();
  WriteSaved("data.dat", OptionBytes(std::vector<int>(DefaultOptions, DefaultOptions + 21)));
  const std::vector<uint8_t> before = ReadSaved("data.dat");
  // With UnhurtRun set, both saves are skipped and logged even though the ranking and Difficulty
  // have changed.
  UnhurtRun = true;
  RankScore(0) = 9999999;
  Difficulty = 0;
  SaveSaveFile(0);
  SaveSaveFile(1);
  CloseEventLog();

  // No score.dat bytes are written, and data.dat keeps exactly its earlier bytes.
  EXPECT_TRUE(ReadSaved("score.dat").empty());
  EXPECT_EQ(ReadSaved("data.dat"), before);
  std::ifstream in(log);
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) events.push_back(line.substr(line.find("event=")));
  EXPECT_EQ(events, (std::vector<std::string>{"event=save-skipped file=score.dat", "event=save-skipped file=data.dat"}));
}

}  // namespace
