// Saved files in places the game does not expect: a read-only data folder, a link, a file that
// cannot be read or written, a temporary left by a killed game, a quit inside the name entry.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/menu.h"
#include "game/state.h"
#include "persist/files.h"
#include "persist/persist_test.h"
#include "persist/ranking.h"
#include "game/controls.h"
#include "platform/event_log.h"
#include "shell/input_source.h"
#include "shell/main_loop.h"
#include "shell/run_options.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// XDG_DATA_HOME set for the length of a test.
class UserFolder {
 public:
  explicit UserFolder(const std::string& home) {
    const char* old = std::getenv("XDG_DATA_HOME");
    Had = old != nullptr;
    if (old) Old = old;
    setenv("XDG_DATA_HOME", home.c_str(), 1);
  }
  ~UserFolder() {
    if (Had)
      setenv("XDG_DATA_HOME", Old.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }

 private:
  bool Had = false;
  std::string Old;
};

class SaveFaultsTest : public PersistTest {
 protected:
  // A data.dat whose difficulty is EXPERT and whose frame wait is 45.
  std::vector<uint8_t> SomeSettings() {
    std::vector<uint8_t> bytes;
    for (int i = 0; i <= 20; ++i) AppendLittleEndian(bytes, 2, i == 0 ? 0 : i == 6 ? 45 : i >= 7 && i <= 15 ? 9 : 1);
    return bytes;
  }
};

// Runs `body` where the data folder cannot be written: as a user without the right when the tests
// run as root (root may write anywhere), else in a folder without write permission. The body's
// checks run in a child process; its exit code says which failed.
int RunWhereTheDataFolderIsReadOnly(const std::string& folder, const std::string& home,
                                    const std::function<int()>& body) {
  chmod(folder.c_str(), 0555);
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0) {
      const uid_t nobody = 65534;
      if (chown(home.c_str(), nobody, nobody) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(90);
    }
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  chmod(folder.c_str(), 0755);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(SaveFaultsTest, AReadOnlyDataFolderStillLoadsItsSaves) {
  WriteSaved("data.dat", SomeSettings());
  WriteSaved("score.dat", ScoreRecord(777777, "ABC", 2));
  const std::string home = MakeTempFolder("xdg");
  chmod(home.c_str(), 0777);
  const UserFolder user(home);
  const int failed = RunWhereTheDataFolderIsReadOnly(Folder, home, [&] {
    LoadStartupData();
    if (Options(6) != 45 || RankScore(0) != 777777) return 1;  // read from the data folder
    if (fs::exists(home + "/veltra")) return 2;                 // loading alone creates nothing
    SaveSaveFile(1);
    if (!fs::is_regular_file(home + "/veltra/data.dat")) return 3;  // saved where it can be
    // From now on the user's copy is the one read.
    Options(6) = 30;
    FrameMs = 60;
    SaveSaveFile(1);
    LoadStartupData();
    return Options(6) == 60 ? 0 : 4;
  });
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(ReadSaved("data.dat"), SomeSettings()) << "the data folder's file was changed";
}

TEST_F(SaveFaultsTest, ASaveThroughALinkReplacesWhatItPointsAt) {
  const std::string elsewhere = MakeTempFolder("target");
  std::ofstream(elsewhere + "/kept.dat") << "old";
  fs::create_symlink(elsewhere + "/kept.dat", Folder + "/data.dat");
  LoadStartupData();
  FrameMs = 45;
  SaveSaveFile(1);
  EXPECT_TRUE(fs::is_symlink(Folder + "/data.dat"));
  EXPECT_EQ(ReadText(elsewhere + "/kept.dat").size(), 42u);
  EXPECT_EQ(fs::directory_iterator(elsewhere)->path().filename(), "kept.dat");
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
}

TEST_F(SaveFaultsTest, AFailedSaveIsReportedAndLogged) {
  const std::string log = Folder + "/events.log";
  ASSERT_TRUE(OpenEventLog(log));
  LoadStartupData();
  fs::create_directories(Folder + "/data.dat/inside");  // a folder where the file should be
  testing::internal::CaptureStderr();
  SaveSaveFile(1);
  SaveSaveFile(1);
  const std::string said = testing::internal::GetCapturedStderr();
  SaveSaveFile(0);
  CloseEventLog();
  EXPECT_NE(said.find("cannot save data.dat"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "reported more than once: " << said;
  const std::string lines = ReadText(log);
  EXPECT_NE(lines.find("event=save file=data.dat error="), std::string::npos) << lines;
  EXPECT_NE(lines.find("event=save file=score.dat\n"), std::string::npos) << lines;
}

TEST_F(SaveFaultsTest, AFileThatCannotBeReadIsNotSavedOver) {
  // Something that is there but is no readable file: the player's data must survive the defaults.
  const std::string pipe = Folder + "/data.dat";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  LoadStartupData();
  SaveSaveFile(1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot read"), std::string::npos) << said;
  struct stat st;
  ASSERT_EQ(lstat(pipe.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "data.dat was overwritten";
  // A file that is merely absent is created as before.
  SaveSaveFile(0);
  EXPECT_TRUE(fs::is_regular_file(Folder + "/score.dat"));
}

TEST_F(SaveFaultsTest, OnlyTheGamesOwnStaleTemporariesAreRemoved) {
  // A process number no process has: the writer of that temporary is gone.
  pid_t dead = 999999;
  while (kill(dead, 0) == 0 || errno == EPERM) --dead;
  const std::string stale = "score.dat.tmp" + std::to_string(dead);
  const std::string staleData = "data.dat.tmp" + std::to_string(dead);
  const std::string live = "score.dat.tmp" + std::to_string(getpid());
  const std::vector<std::string> kept = {live, "score.dat.tmpx1", "score.dat.tmp", "other.dat.tmp12",
                                         "score.dat.tmp12.bak", "score.dat"};
  for (const std::string& name : kept) WriteSaved(name, {1});
  WriteSaved(stale, {1});
  WriteSaved(staleData, {1});
  LoadStartupData();
  EXPECT_FALSE(fs::exists(Folder + "/" + stale));
  EXPECT_FALSE(fs::exists(Folder + "/" + staleData));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(Folder + "/" + name)) << name;
}

class NameEntryQuitTest : public SaveFaultsTest {
 protected:
  void SetUp() override {
    SaveFaultsTest::SetUp();
    LoadStartupData();
    KeyState(0) = VK_Z;
    Difficulty = 2;
    Score = 99999;
  }
  // Spells "Ａ" once fire counts and then leaves the entry with `leave` four frames later.
  void EnterAndLeave(const std::string& leave) {
    InputScript steps;
    std::string error;
    const long first = Tick + 2 + ChoiceGuardFrames();
    const std::string script = std::to_string(first) + " z\n" + std::to_string(first + 1) + "\n" +
                               (leave.empty() ? "" : std::to_string(first + 4) + " " + leave + "\n");
    ASSERT_TRUE(ParseInputScript(script, steps, error)) << error;
    UseScriptInput(steps);
    RunOptions.Frames = first + 10;
    EXPECT_THROW(EnterRanking(), ProgramExit);
  }
};

TEST_F(NameEntryQuitTest, QuittingKeepsTheNewScoreWithTheNameSoFar) {
  EnterAndLeave("esc");
  ResetPersistState();
  LoadSaveFile(0);
  EXPECT_EQ(RankScore(10), 99999);
  EXPECT_EQ(RankName(10), "Ａ　　　　　　");
  EXPECT_TRUE(fs::exists(Folder + "/data.dat"));
}

TEST_F(NameEntryQuitTest, AnEndThatIsNoQuitSavesNothing) {
  EnterAndLeave("");  // the runner's frame limit ends the run inside the entry
  EXPECT_FALSE(fs::exists(Folder + "/score.dat"));
  EXPECT_FALSE(fs::exists(Folder + "/data.dat"));
}

}  // namespace
