// A game recorded headless and played back from its replay ends in the same state.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/game_test.h"

namespace {

int RunVeltra(const std::string& args) {
  const int status = std::system((std::string(VELTRA_EXE) + " --headless " + args + " 2>/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A data folder whose ranking is all zeros, so the first game over asks for a name.
std::string FolderWithAnEmptyRanking() {
  const std::string dir = MakeTempFolder("replay");
  for (const auto& entry : std::filesystem::directory_iterator(VELTRA_TEST_DATA)) {
    const std::string name = entry.path().filename().string();
    if (name != "data.dat" && name != "score.dat") std::filesystem::create_symlink(entry.path(), dir + "/" + name);
  }
  std::ofstream score(dir + "/score.dat", std::ios::binary);
  for (int i = 0; i < 26; ++i) score.write("\0\0\0\0\3\0ABC\1\0", 11);
  return dir;
}

// Weaving and firing, a menu command, a pause with a power trade, then after the game over the name
// "A" entered, and taps of fire that take a continue.
std::string GameScript() {
  std::multimap<int, std::string> lines = {{300, "menu option quips off"}, {400, "shift"}, {402, "p w"},
                                           {404, ""},                      {406, "shift"}, {408, ""}};
  for (int t = 1; t < 800; t += 40) {
    // The weave yields to the pause and its trade.
    if (t < 380 || t > 420) lines.insert({t, "z left"});
    if (t + 20 < 380 || t + 20 > 420) lines.insert({t + 20, "z right"});
  }
  lines.insert({800, ""});
  for (auto [t, key] : {std::pair{1100, "z"}, {1110, "up"}, {1120, "left"}, {1130, "z"}}) {
    lines.insert({t, key});
    lines.insert({t + 3, ""});
  }
  for (int t = 1200; t < 1400; t += 60) {
    lines.insert({t, "z"});
    lines.insert({t + 3, ""});
  }
  std::ostringstream s;
  for (const auto& [t, line] : lines) s << t << " " << line << "\n";
  return s.str();
}

TEST(Replay, ARecordedGamePlaysBackToTheSameState) {
  const std::string dir = FolderWithAnEmptyRanking();
  std::ofstream(dir + "/game.txt") << GameScript();
  const std::string common = "--data " + dir + " ";
  ASSERT_EQ(RunVeltra(common + "--seed 5 --start-area 1 --frames 1400 --input " + dir + "/game.txt --record " + dir +
                "/replay.txt --dump " + dir + "/played.json --log " + dir + "/played.log"),
            0);
  const std::string log = ReadAll(dir + "/played.log");
  // The trade in the pause, the name saved at the game over, then play again on a continue.
  size_t at = 0;
  for (const char* seen : {"scene=5 event=sound n=8", "event=save file=score.dat", "event=scene to=0"}) {
    at = log.find(seen, at);
    ASSERT_NE(at, std::string::npos) << "the game did not reach '" << seen << "'\n" << log;
  }
  const std::string replay = ReadAll(dir + "/replay.txt");
  EXPECT_NE(replay.find("300 menu option quips off"), std::string::npos) << replay;

  // The saves have changed since (the name went into score.dat): the replay brings its own.
  ASSERT_EQ(RunVeltra(common + "--input " + dir + "/replay.txt --dump " + dir + "/replayed.json --log " + dir +
                "/replayed.log"),
            0);
  EXPECT_EQ(ReadAll(dir + "/replayed.json"), ReadAll(dir + "/played.json"));
  const std::string replayed = ReadAll(dir + "/replayed.log");
  EXPECT_EQ(replayed.find("event=save "), std::string::npos) << "a replay saves nothing";
  EXPECT_NE(replayed.find("event=save-skipped file=score.dat"), std::string::npos);

  // A damaged line is refused before anything runs, naming it.
  std::string damaged = replay;
  damaged.replace(damaged.find("# seed"), 6, "# sead");
  std::ofstream(dir + "/damaged.txt") << damaged;
  const std::string cmd = std::string(VELTRA_EXE) + " --headless " + common + "--input " + dir + "/damaged.txt 2>" +
                          dir + "/error.txt";
  EXPECT_NE(std::system(cmd.c_str()), 0);
  EXPECT_NE(ReadAll(dir + "/error.txt").find("damaged.txt: line 3: a damaged replay header line"), std::string::npos)
      << ReadAll(dir + "/error.txt");
}

}  // namespace
