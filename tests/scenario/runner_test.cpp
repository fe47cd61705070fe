// Runs the real executable: headless runs with the runner's options, and one start in a real window
// under Xvfb.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "common/game_test.h"
#include "platform/pictures.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int Shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Exe() { return VELTRA_EXE; }

TEST(Runner, HeadlessRunWritesShotsDumpAndLog) {
  std::string dir = MakeTempFolder("runner");
  std::ofstream(dir + "/input.txt") << "# pause trade keys, then nothing\n2 p w\n5\n";
  std::string cmd = Exe() + " --headless --frames 40 --seed 7 --data " + VELTRA_TEST_DATA + " --input " + dir +
                    "/input.txt --shot 10:" + dir + "/a.png --shot 40:" + dir + "/b.png --dump " + dir +
                    "/state.json --log " + dir + "/events.log";
  ASSERT_EQ(Shell(cmd), 0) << cmd;
  for (const char* shot : {"/a.png", "/b.png"}) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(LoadPng((dir + shot).c_str(), w, h, pixels)) << shot;
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 480);
  }
  std::string dump = ReadAll(dir + "/state.json");
  for (const char* name : {"\"SceneNo\":", "\"FrameCounter\":40", "\"Tick\":40", "\"WorkDbl\":[", "\"KeyState\":[90,",
                           "\"Options\":[", "\"Shots\":[", "\"Enemies\":[", "\"RankScore\":["})
    EXPECT_NE(dump.find(name), std::string::npos) << name;
  std::string log = ReadAll(dir + "/events.log");
  EXPECT_NE(log.find("tick=1 scene=15 event=scene to=15"), std::string::npos) << log;
}

TEST(Runner, BadArgumentsAreRefusedWithTheUsage) {
  for (const char* args : {"--frames", "--frames x", "--shot 5", "--bogus", "--seed -1", "--input /nonexistent/x",
                           "--spawn 5", "--spawn 5:x", "--spawn 5:0", "--spawn 5:20:1:2"})
    EXPECT_EQ(Shell(Exe() + " --headless " + args + " >/dev/null 2>&1"), 2) << args;
  EXPECT_EQ(Shell(Exe() + " --help >/dev/null"), 0);
}

TEST(Runner, InputScriptsAreBoundedAndChecked) {
  std::string dir = MakeTempFolder("runner-input");
  std::ofstream(dir + "/bom.txt") << "\xEF\xBB\xBF# a script saved with a byte-order mark\n2 z\n";
  std::ofstream(dir + "/nul.txt", std::ios::binary) << std::string("1 z\n5\0junk\n", 12);
  std::ofstream(dir + "/sign.txt") << "+5 z\n";
  {
    std::ofstream big(dir + "/big.txt");
    const std::string line(1023, '#');
    for (int i = 0; i < 17 * 1024; ++i) big << line << '\n';
  }
  const struct {
    const char* Script;
    int Code;
    const char* Says;
  } cases[] = {
      {"/bom.txt", 0, ""},
      {"/nul.txt", 2, "line 2: a NUL byte"},
      {"/sign.txt", 2, "line 1: expected a tick"},
      {"/big.txt", 2, "larger than 16 MB"},
      {"", 2, "not a readable file"},  // the folder itself
      {"/../../dev/zero", 2, "not a readable file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Script);
    const std::string said = dir + "/said.txt";
    EXPECT_EQ(Shell(Exe() + " --headless --frames 3 --data " + VELTRA_TEST_DATA + " --input " + dir + c.Script +
                    " >/dev/null 2>" + said),
              c.Code);
    EXPECT_NE(ReadAll(said).find(c.Says), std::string::npos) << ReadAll(said);
  }
}

TEST(Runner, AnOutputThatCannotBeWrittenFailsTheRun) {
  const std::string base = Exe() + " --headless --frames 3 --data " + VELTRA_TEST_DATA;
  for (const char* output : {"--dump /nonexistent/state.json", "--shot 2:/nonexistent/a.png", "--log /dev/full",
                             "--dump /dev/full"}) {
    SCOPED_TRACE(output);
    EXPECT_NE(Shell(base + " " + output + " >/dev/null 2>&1"), 0);
  }
}

TEST(Runner, BenchPrintsFrameCostFigures) {
  std::string dir = MakeTempFolder("bench");
  ASSERT_EQ(Shell(Exe() + " --headless --bench 50 --data " + VELTRA_TEST_DATA + " > " + dir + "/bench.txt"), 0);
  std::string out = ReadAll(dir + "/bench.txt");
  for (const char* figure : {"frames 50", "median_us ", "p99_us ", "copy_us ", "median_copies ", "p99_copies "})
    EXPECT_NE(out.find(figure), std::string::npos) << out;
}

// The window under a virtual X server: its title, its client size and a picture that is not black.
TEST(Window, OpensWithTitleSizeAndAPicture) {
  ASSERT_EQ(Shell("command -v Xvfb >/dev/null && command -v xwd >/dev/null && command -v xwininfo >/dev/null"), 0)
      << "Xvfb, xwd or xwininfo missing: scripts/deps.sh installs them";
  std::string dir = MakeTempFolder("window");
  std::string display = ":" + std::to_string(70 + getpid() % 200);
  pid_t server = fork();
  if (server == 0) {
    execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", nullptr);
    _exit(127);
  }
  std::string env = "DISPLAY=" + display + " SDL_AUDIODRIVER=dummy ";
  bool up = false;
  for (int i = 0; i < 50 && !up; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    up = Shell(env + "xwininfo -root >/dev/null 2>&1") == 0;
  }
  ASSERT_TRUE(up) << "Xvfb did not start";
  std::string game = env + Exe() + " --frames 150 --data " + VELTRA_TEST_DATA + " > " + dir + "/game.txt 2>&1 &";
  ASSERT_EQ(Shell(game), 0);
  bool shown = false;
  for (int i = 0; i < 50 && !shown; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    shown = Shell(env + "xwininfo -name VELTRA > " + dir + "/info.txt 2>/dev/null") == 0;
  }
  ASSERT_TRUE(shown) << ReadAll(dir + "/game.txt");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // into the logo's rising ships
  ASSERT_EQ(Shell(env + "xwininfo -name VELTRA > " + dir + "/info.txt"), 0);
  ASSERT_EQ(Shell(env + "xwd -silent -name VELTRA > " + dir + "/window.xwd"), 0);
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);

  std::string info = ReadAll(dir + "/info.txt");
  EXPECT_NE(info.find("\"VELTRA\""), std::string::npos) << info;
  EXPECT_NE(info.find("Width: 480"), std::string::npos) << info;
  EXPECT_NE(info.find("Height: 499"), std::string::npos) << info;

  // An XWD dump: a big-endian header, a colour map, then 32-bit pixels row by row.
  std::string xwd = ReadAll(dir + "/window.xwd");
  ASSERT_GT(xwd.size(), 100u);
  auto field = [&](int i) {
    const auto* p = reinterpret_cast<const unsigned char*>(xwd.data()) + 4 * i;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
  };
  uint32_t headerSize = field(0), width = field(4), height = field(5), bpp = field(11), bytesPerLine = field(12),
           colours = field(19);
  ASSERT_EQ(bpp, 32u);
  ASSERT_EQ(width, 480u);
  ASSERT_EQ(height, 499u);
  size_t pixels = headerSize + colours * 12;
  ASSERT_GE(xwd.size(), pixels + size_t(bytesPerLine) * height);
  long lit = 0;
  for (uint32_t y = 19; y < height; ++y)  // the picture below the menu bar
    for (uint32_t x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(xwd.data()) + pixels + y * bytesPerLine + x * 4;
      if (p[0] > 16 || p[1] > 16 || p[2] > 16) ++lit;
    }
  EXPECT_GT(lit, 1000) << "the picture is black";
}

}  // namespace

namespace {

// Every area played for a while by a ship that weaves and fires, with each pilot's weapons: no
// draw may take its cell from outside its sheet.
TEST(Areas, PlayedAreasDrawOnlyCellsInsideTheirSheets) {
  std::string dir = MakeTempFolder("areas");
  std::ofstream(dir + "/input.txt") << "40 z\n120 z left\n200 z up right\n280 z\n320\n330 z down\n420 z right\n"
                                       "500 z left up\n560\n";
  for (int area = 1; area <= 10; ++area) {
    int pilot = 1 + area % 3;
    std::string dump = dir + "/area" + std::to_string(area) + ".json";
    std::string cmd = Exe() + " --headless --frames 600 --seed " + std::to_string(area) + " --start-area " +
                      std::to_string(area) + " --pilot " + std::to_string(pilot) + " --data " + VELTRA_TEST_DATA +
                      " --input " + dir + "/input.txt --dump " + dump + " 2>/dev/null";
    ASSERT_EQ(Shell(cmd), 0) << cmd;
    std::string state = ReadAll(dump);
    EXPECT_NE(state.find("\"OutOfSheetDraws\":0"), std::string::npos) << "area " << area;
    EXPECT_NE(state.find("\"AreaId\":" + std::to_string(area)), std::string::npos) << "area " << area;
  }
}

}  // namespace
