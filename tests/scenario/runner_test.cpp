// Runs the real executable: headless runs with the runner's options, and starts in a real window
// under Xvfb.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/game_test.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/window.h"
#include "window_manager.h"

namespace {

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

// A virtual X server on a display number it picks itself, so that runs side by side never share
// one; stopped when the test ends, however it ends.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const char* screen = "800x600x24") {
    int fds[2];
    if (pipe(fds) != 0) return;
    server_ = fork();
    if (server_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp", nullptr);
      _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  // Empty when no server started.
  const std::string& Name() const { return name_; }
  // The start of a shell command run on this display.
  std::string Env() const { return "DISPLAY=" + name_ + " SDL_AUDIODRIVER=dummy "; }

 private:
  pid_t server_ = -1;
  std::string name_;
};

// Waits up to a minute for the game's window on `display`: a sanitizer build on a machine busy with
// the rest of the suite can take many seconds to open it, and the wait ends as soon as it shows.
bool WindowShown(const VirtualDisplay& display, const std::string& infoFile) {
  for (int i = 0; i < 600; ++i) {
    if (Shell(display.Env() + "xwininfo -name VELTRA > " + infoFile + " 2>/dev/null") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// A data folder of a test's own that sees the built content, so the saves (and settings.ini) never
// go into the built folder; `settings` is written as its settings.ini unless null.
std::string GameFolder(const std::string& tag, const char* settings) {
  const std::string dir = MakeTempFolder(tag);
  for (const auto& entry : std::filesystem::directory_iterator(VELTRA_TEST_DATA)) {
    const std::string name = entry.path().filename().string();
    if (name != "data.dat" && name != "score.dat" && name != "settings.ini")
      std::filesystem::create_symlink(entry.path(), dir + "/" + name);
  }
  if (settings) std::ofstream(dir + "/settings.ini") << settings;
  return dir;
}

// A later start: the help was shown before.
const char* const HelpShown = "help_shown=1\n";

// The window under a virtual X server: its title, its client size and a picture that is not black.
TEST(Window, OpensWithTitleSizeAndAPicture) {
  ASSERT_EQ(Shell("command -v Xvfb >/dev/null && command -v xwd >/dev/null && command -v xwininfo >/dev/null"), 0)
      << "Xvfb, xwd or xwininfo missing: scripts/deps.sh installs them";
  std::string dir = GameFolder("window", HelpShown);
  VirtualDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  const std::string env = display.Env();
  std::string game = env + Exe() + " --frames 150 --data " + dir + " > " + dir + "/game.txt 2>&1 &";
  ASSERT_EQ(Shell(game), 0);
  const bool shown = WindowShown(display, dir + "/info.txt");
  ASSERT_TRUE(shown) << ReadAll(dir + "/game.txt");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // into the logo's rising ships
  ASSERT_EQ(Shell(env + "xwininfo -name VELTRA > " + dir + "/info.txt"), 0);
  ASSERT_EQ(Shell(env + "xwd -silent -name VELTRA > " + dir + "/window.xwd"), 0);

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

// The game in a window, started by fork so the test can watch it.
class WindowGame {
 public:
  WindowGame(const VirtualDisplay& display, const std::vector<std::string>& args) : display_(display) {
    pid_ = fork();
    if (pid_ == 0) {
      setenv("DISPLAY", display.Name().c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      std::vector<char*> argv{const_cast<char*>("veltra")};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(VELTRA_EXE, argv.data());
      _exit(127);
    }
  }
  ~WindowGame() {
    if (!Running()) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, &status_, 0);
  }
  bool Running() {
    if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return !ended_;
  }
  // The exit code once the game has ended within `seconds`, else -1.
  int ExitCode(int seconds) {
    for (int i = 0; i < 10 * seconds && Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }
  // The X window, once it shows.
  unsigned long WindowId() {
    std::FILE* out = popen((display_.Env() + "xdotool search --limit 1 --name VELTRA 2>/dev/null").c_str(), "r");
    unsigned long id = 0;
    if (out) {
      if (std::fscanf(out, "%lu", &id) != 1) id = 0;
      pclose(out);
    }
    return id;
  }
  // A mouse click at (x, y) of the window, or a key, each held long enough for the menus to see it.
  void Click(int x, int y) {
    Shell(display_.Env() + "xdotool search --limit 1 --classname veltra mousemove --window %1 " + std::to_string(x) +
          " " + std::to_string(y) + " sleep 0.2 mousedown 1 sleep 0.3 mouseup 1 sleep 0.6");
  }
  void Key(const std::string& key) {
    Shell(display_.Env() + "xdotool keydown " + key + " sleep 0.3 keyup " + key + " sleep 0.6");
  }

 private:
  const VirtualDisplay& display_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
};

// Every item of the menu bar chosen with the mouse, on the title and during a game: the game goes
// on after each (the commands run between frames, outside the drawing of the menus), each help
// window opens and its Esc closes it (an Esc without one would quit), and 終了 ends the game with
// the settings saved.
TEST(Window, EveryMenuItemChosenWithTheMouseLeavesTheGameRunning) {
  ASSERT_EQ(Shell("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwininfo >/dev/null"), 0)
      << "Xvfb, xdotool or xwininfo missing: scripts/deps.sh installs them";
  const std::string dir = GameFolder("menus", HelpShown);
  VirtualDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  // A click on the bar (y 9) or in its menus, in window pixels, or a key.
  struct Step {
    const char* What;
    int X, Y;
    const char* Key;
  };
  const Step help[] = {{"ヘルプ", 400, 9, ""},         {"操作方法", 400, 33, ""},      {"操作方法's Esc", 0, 0, "Escape"},
                       {"ヘルプ", 400, 9, ""},         {"バージョン情報", 400, 50, ""}, {"バージョン情報's Esc", 0, 0, "Escape"}};
  const Step difficulty[] = {{"難易度", 30, 9, ""}, {"EXPERT", 30, 33, ""}};
  const Step wait[] = {{"ウェイト", 93, 9, ""}, {"the wait dialog's Esc", 0, 0, "Escape"}};
  const Step rest[] = {{"オプション", 167, 9, ""}, {"デモ", 150, 34, ""},     {"なし", 250, 51, ""},
                       {"全画面", 235, 9, ""},     {"F2 back", 0, 0, "F2"}, {"リセット", 297, 9, ""}};
  for (bool inGame : {true, false}) {
    SCOPED_TRACE(inGame ? "in a game" : "on the title");
    const std::string log = dir + (inGame ? "/game.log" : "/title.log");
    std::vector<std::string> args = {"--data", dir, "--log", log};
    if (inGame) args.insert(args.end(), {"--start-area", "1"});
    WindowGame game(display, args);
    ASSERT_TRUE(WindowShown(display, dir + "/info.txt"));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    if (!inGame) game.Key("z");  // past the logo
    std::vector<Step> steps(std::begin(help), std::end(help));
    steps.insert(steps.end(), std::begin(difficulty), std::end(difficulty));
    // During a game the wait menu is disabled, and Esc would quit.
    if (!inGame) steps.insert(steps.end(), std::begin(wait), std::end(wait));
    steps.insert(steps.end(), std::begin(rest), std::end(rest));
    for (const Step& step : steps) {
      if (*step.Key)
        game.Key(step.Key);
      else
        game.Click(step.X, step.Y);
      ASSERT_TRUE(game.Running()) << "after " << step.What;
    }
    game.Click(352, 9);  // 終了
    EXPECT_EQ(game.ExitCode(10), 0);
    const std::string events = ReadAll(log);
    EXPECT_NE(events.find("event=dialog name=help"), std::string::npos);
    EXPECT_NE(events.find("event=dialog name=about"), std::string::npos);
  }
  std::vector<uint8_t> saved;
  ASSERT_TRUE(ReadFileBytes(dir + "/data.dat", saved, 100));
  ASSERT_EQ(saved.size(), 42u);
  EXPECT_EQ(saved[0], 0) << "EXPERT, chosen on the title";
  EXPECT_EQ(saved[2], 1) << "no story scenes";
}

TEST(Window, TheScaleFitsTheDesktop) {
  struct Case {
    int Width, Height, Scale;
  };
  // Usable desktop areas: a 768-line laptop, 1080 lines with and without a panel, 1200, 1440, 2160.
  for (Case c : {Case{1366, 728, 1}, Case{1920, 1080, 2}, Case{1920, 1048, 2}, Case{1920, 1160, 2},
                 Case{2560, 1400, 2}, Case{3840, 2120, 4}, Case{1200, 2160, 2}, Case{400, 300, 1}})
    EXPECT_EQ(WindowScaleFor(c.Width, c.Height), c.Scale) << c.Width << " x " << c.Height;
}

// On a 1080-line screen the window opens at twice the picture's size; resized by hand, the picture
// takes the largest whole factor that fits, and that factor is kept for the next start.
TEST(Window, OpensAtTwiceOnA1080LineScreenAndResizesByWholeFactors) {
  const std::string dir = MakeTempFolder("scale");
  const std::string data = GameFolder("scale-data", HelpShown);
  VirtualDisplay display("1920x1080x24");
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  {
    WindowGame game(display, {"--data", data, "--log", dir + "/events.log"});
    ASSERT_TRUE(WindowShown(display, dir + "/info.txt"));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    ASSERT_EQ(Shell(display.Env() + "xwininfo -name VELTRA > " + dir + "/info.txt"), 0);
    const std::string info = ReadAll(dir + "/info.txt");
    EXPECT_NE(info.find("Width: 960"), std::string::npos) << info;
    EXPECT_NE(info.find("Height: 998"), std::string::npos) << info;
    Shell(display.Env() + "xdotool search --limit 1 --name VELTRA windowsize --sync %1 1500 1100");
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    Shell(display.Env() + "xdotool search --limit 1 --name VELTRA windowsize --sync %1 1700 1600");
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    Shell(display.Env() + "xdotool search --limit 1 --name VELTRA windowsize --sync %1 700 600");
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
  }
  const std::string log = ReadAll(dir + "/events.log");
  EXPECT_NE(log.find("event=window scale=2"), std::string::npos) << log;
  EXPECT_NE(log.find("event=window w=1700 h=1600 scale=3"), std::string::npos) << log;
  EXPECT_NE(log.find("event=window w=700 h=600 scale=1"), std::string::npos) << log;
  // The factor the window was left at is kept for the next start.
  EXPECT_NE(ReadAll(data + "/settings.ini").find("scale=1\n"), std::string::npos) << ReadAll(data + "/settings.ini");
}

// Waits up to twenty seconds for `text` in the file at `path`.
bool Logged(const std::string& path, const std::string& text) {
  for (int i = 0; i < 200; ++i) {
    if (ReadAll(path).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// The first start of a new installation opens how to play over the title and the game stands still
// under it; the close box (a window manager's close request) saves as 終了 does. The next start
// shows no help, and its window destroyed from outside ends the game as the close box does.
TEST(Window, HowToPlayOpensOnTheFirstStartAndClosingTheWindowSaves) {
  ASSERT_EQ(Shell("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwd >/dev/null"), 0)
      << "Xvfb, xdotool or xwd missing: scripts/deps.sh installs them";
  const std::string dir = GameFolder("first-start", nullptr);
  VirtualDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  const std::string dump = display.Env() + "xwd -silent -name VELTRA > " + dir;
  {
    WindowGame game(display, {"--data", dir, "--log", dir + "/first.log"});
    ASSERT_TRUE(WindowShown(display, dir + "/info.txt"));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    game.Key("z");  // past the logo
    ASSERT_TRUE(Logged(dir + "/first.log", "scene=1 event=dialog name=help"));
    // Held: the title's background does not scroll under the help, and scrolls once it is closed.
    for (bool open : {true, false}) {
      if (!open) game.Key("Escape");
      ASSERT_EQ(Shell(dump + "/a.xwd"), 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      ASSERT_EQ(Shell(dump + "/b.xwd"), 0);
      EXPECT_EQ(ReadAll(dir + "/a.xwd") == ReadAll(dir + "/b.xwd"), open) << (open ? "open" : "closed");
    }
    game.Click(167, 9);  // オプション, デモ, なし
    game.Click(150, 34);
    game.Click(250, 51);
    ASSERT_TRUE(game.Running());
    ASSERT_TRUE(RequestWindowClose(display.Name(), game.WindowId()));
    EXPECT_EQ(game.ExitCode(10), 0);
  }
  std::vector<uint8_t> saved;
  ASSERT_TRUE(ReadFileBytes(dir + "/data.dat", saved, 100));
  EXPECT_EQ(saved.at(2), 1) << "no story scenes";
  EXPECT_NE(ReadAll(dir + "/settings.ini").find("help_shown=1\n"), std::string::npos);
  {
    WindowGame game(display, {"--data", dir, "--log", dir + "/second.log"});
    ASSERT_TRUE(WindowShown(display, dir + "/info.txt"));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    game.Key("z");
    ASSERT_TRUE(Logged(dir + "/second.log", "event=scene to=1"));
    ASSERT_EQ(Shell(display.Env() + "xdotool search --limit 1 --name VELTRA windowclose"), 0);
    EXPECT_EQ(game.ExitCode(10), 0);
  }
  const std::string second = ReadAll(dir + "/second.log");
  EXPECT_EQ(second.find("event=dialog"), std::string::npos);
  EXPECT_NE(second.find("event=save file=data.dat"), std::string::npos);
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
