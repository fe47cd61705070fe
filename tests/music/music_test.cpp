// Music through the real audio path: SDL's dummy video and audio drivers stand in for the window and
// the sound card, so the synthesiser and the player run as in the game, at real-time pace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/game_test.h"
#include "game/state.h"
#include "game/audio.h"
#include "platform/event_log.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "platform/system.h"

namespace {

// A format-0 MIDI file: 480 ticks a quarter note at 120 bpm, one note of `quarters` quarter notes.
std::string ShortTrack(int quarters) {
  int length = 480 * quarters;
  std::string events = {0, char(0x90), 60, 100};
  events += {char(0x80 | ((length >> 14) & 0x7F)), char(0x80 | ((length >> 7) & 0x7F)), char(length & 0x7F)};
  events += {char(0x80), 60, 0, 0, char(0xFF), 0x2F, 0};
  std::string file = "MThd";
  file += {0, 0, 0, 6, 0, 0, 0, 1, 1, char(0xE0)};
  file += "MTrk";
  file += {0, 0, 0, char(events.size())};
  return file + events;
}

class Music : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PlatformSetup setup;
    setup.DataFolder = VELTRA_TEST_DATA;
    ASSERT_TRUE(StartPlatform(setup));
    TimerHandler = CheckMidiLoop;  // as the shell sets it
    Options.Fill(0);
    LogPath = MakeTempFolder("music") + "/events.log";
    ASSERT_TRUE(OpenEventLog(LogPath));
    LoadSoundEffects();  // the device opens as it does after the first picture
  }
  static void TearDownTestSuite() {
    CloseEventLog();
    StopPlatform();
  }
  static std::string LogPath;
};
std::string Music::LogPath;

TEST_F(Music, TheCreditsTrackStartsTwoBeatsInAndPlaysOnce) {
  const std::string b05 = DataFile("b05.mid");
  ASSERT_TRUE(FileExists(b05));
  SelectMusic(20);
  ASSERT_GE(MusicTick(), 0) << "no audio device or SoundFont";
  WaitMs(200);
  int start = MidiTicksAt(b05, 960);
  EXPECT_GT(start, 0);
  EXPECT_GE(MusicTick(), start);
  EXPECT_LT(MusicTick(), MidiTicksAt(b05, 960 + 1500));
  EXPECT_EQ(MidiLoopOn, 0);
  SelectMusic(0);
  EXPECT_EQ(MusicTick(), -1);
}

TEST_F(Music, ALoopingTrackStartsAgainWithinASecondOfItsEnd) {
  std::string folder = MakeTempFolder("loop");
  std::ofstream(folder + "/b13.mid", std::ios::binary) << ShortTrack(1);  // half a second long
  SetDataFolder(folder);
  SelectMusic(13);
  ASSERT_GE(MusicTick(), 0);
  Long start = ClockMs();
  int lastTick = 0;
  Long restartedAt = -1;
  while (ClockMs() - start < 2500 && restartedAt < 0) {
    WaitMs(20);
    int tick = MusicTick();
    if (tick < lastTick) restartedAt = ClockMs() - start;
    lastTick = tick;
  }
  SelectMusic(0);
  SetDataFolder(VELTRA_TEST_DATA);
  ASSERT_GE(restartedAt, 0) << "the track did not start again";
  EXPECT_LE(restartedAt, 500 + 1000 + 100);
  std::ifstream in(LogPath);
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_NE(log.str().find("event=music-loop"), std::string::npos);
}

}  // namespace
