// Whole runs of the program from start-up with keys alone: logo, title, player select, then the
// course select or (practice) the area select, up to the prologue.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/game_test.h"

namespace {

// The numbers of a flat array of the dump, `"Name":[a,b,...]`.
std::vector<int> DumpedArray(const std::string& dump, const std::string& name) {
  std::vector<int> values;
  size_t at = dump.find("\"" + name + "\":[");
  if (at == std::string::npos) return values;
  std::istringstream list(dump.substr(at + name.size() + 4, dump.find(']', at) - at - name.size() - 4));
  std::string item;
  while (std::getline(list, item, ',')) values.push_back(std::stoi(item));
  return values;
}

// Runs the program headless on `script` until just after the prologue has started; gives back the
// dump and the log.
void RunProgram(const std::string& tag, const std::string& script, std::string& dump, std::string& log) {
  const std::string dir = MakeTempFolder(tag);
  std::ofstream(dir + "/input.txt") << script;
  const std::string cmd = std::string(VELTRA_EXE) + " --headless --frames 172 --seed 4 --data " + VELTRA_TEST_DATA +
                          " --input " + dir + "/input.txt --dump " + dir + "/state.json --log " + dir +
                          "/events.log 2>/dev/null";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  dump = ReadAll(dir + "/state.json");
  log = ReadAll(dir + "/events.log");
}

// Skip the logo, START on the title, the first ship on the player select.
const char* const ToTheSelects = "5 z\n7\n30 z\n32\n80 z\n82\n";

TEST(FrontEnd, EachCourseIsReachedWithKeysAlone) {
  const std::vector<int> regular[3] = {{3, 4, 5, 6}, {1, 2, 5, 6}, {1, 2, 3, 4}};
  for (int course = 0; course <= 2; ++course) {
    SCOPED_TRACE(course);
    std::string script = ToTheSelects;
    for (int i = 0; i < course; ++i) script += std::to_string(150 + 4 * i) + " down\n" + std::to_string(152 + 4 * i) + "\n";
    script += "170 z\n172\n";
    std::string dump, log;
    RunProgram("course", script, dump, log);
    for (const char* scene : {"to=1\n", "to=2\n", "to=6\n", "to=10\n"})
      EXPECT_NE(log.find(std::string("event=scene ") + scene), std::string::npos) << scene;
    std::vector<int> order = DumpedArray(dump, "AreaOrder");
    ASSERT_EQ(order.size(), 7u);
    std::vector<int> slots(order.begin() + 1, order.begin() + 5);
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, regular[course]);
    EXPECT_EQ(order[5], 7);
    EXPECT_EQ(order[6], 8 + course);
    EXPECT_EQ(DumpedArray(dump, "MenuSel").at(0), course) << "the course cursor";
    EXPECT_NE(dump.find("\"SceneNo\":10"), std::string::npos);
    EXPECT_NE(dump.find("\"PracticeMode\":0"), std::string::npos);
  }
}

TEST(FrontEnd, PracticePlaysOneAreaChosenOnTheAreaSelect) {
  const std::string script = "5 z\n7\n20 right\n22\n30 z\n32\n80 z\n82\n150 right\n152\n155 down\n157\n170 z\n172\n";
  std::string dump, log;
  RunProgram("practice", script, dump, log);
  EXPECT_NE(log.find("event=scene to=9\n"), std::string::npos);
  EXPECT_NE(log.find("event=scene to=10\n"), std::string::npos);
  EXPECT_EQ(DumpedArray(dump, "AreaOrder"), (std::vector<int>{0, 5, 0, 0, 0, 7, 0}));
  EXPECT_NE(dump.find("\"PracticeMode\":1"), std::string::npos);
  EXPECT_NE(dump.find("\"Lives\":99"), std::string::npos);
}

}  // namespace
