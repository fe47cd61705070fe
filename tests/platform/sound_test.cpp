// The rules that decide whether an effect plays and which music file a number selects, read from
// the event log of a headless run (which has no audio device).
#include <gtest/gtest.h>

#include "common/game_test.h"
#include "game/state.h"
#include "platform/event_log.h"
#include "game/audio.h"
#include "platform/sound.h"

namespace {

class Sound : public LoggedTest {
 protected:
  // The events logged since the last call.
  std::string Events() {
    std::string text = LogText();
    OpenEventLog(LogPath);  // starts the log afresh
    return text;
  }
};

TEST_F(Sound, EffectsPlayOnlyWhenOnUnmutedAndNumbered) {
  struct Case {
    Integer N, EffectsOption, Mute;
    bool Plays;
  };
  for (Case c : {Case{12, 0, 0, true}, Case{12, 1, 0, false}, Case{12, 0, 2, false}, Case{0, 0, 0, false},
                 Case{23, 0, 0, false}, Case{1, 0, 0, true}, Case{22, 0, 0, true}, Case{-3, 0, 0, false}}) {
    Options(5) = c.EffectsOption;
    SoundMute = c.Mute;
    PlaySoundEffect(c.N);
    std::string log = Events();
    EXPECT_EQ(log.find("event=sound n=" + std::to_string(c.N) + "\n") != std::string::npos, c.Plays)
        << "effect " << c.N << " option " << c.EffectsOption << " mute " << c.Mute;
  }
}

TEST_F(Sound, MusicNumbersSelectTheirFilesAndLoopRule) {
  struct Case {
    Integer N;
    const char* File;
    Integer LoopOn;
  };
  for (Case c : {Case{1, "b01.mid", -1}, Case{6, "b01.mid", -1}, Case{2, "b02.mid", -1}, Case{4, "b02.mid", -1},
                 Case{3, "b05.mid", -1}, Case{7, "b05.mid", -1}, Case{8, "b08.mid", -1}, Case{10, "b08.mid", -1},
                 Case{11, "b11.mid", -1}, Case{13, "b13.mid", -1}, Case{14, "b14.mid", -1}, Case{20, "b05.mid", 0},
                 Case{0, "none", -1}, Case{12, "none", -1}}) {
    MidiLoopOn = 5;
    SelectMusic(c.N);
    EXPECT_NE(Events().find("event=music n=" + std::to_string(c.N) + " file=" + c.File), std::string::npos) << c.N;
    EXPECT_EQ(MidiLoopOn, c.LoopOn) << c.N;
    EXPECT_EQ(MidiStarted, -1) << c.N;
  }
}

TEST_F(Sound, MusicOffOrTheGameOverWaitStartsNothing) {
  for (auto [musicOption, playState] : {std::pair<Integer, Integer>{1, 0}, {0, 3}}) {
    Options(4) = musicOption;
    PlayState = playState;
    MidiLoopOn = 5;
    MidiStarted = 0;
    SelectMusic(5);
    EXPECT_EQ(MidiLoopOn, 5);  // untouched: no track was opened
    EXPECT_EQ(MidiStarted, 0);
  }
}

}  // namespace
