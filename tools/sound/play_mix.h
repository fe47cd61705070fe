// The sound of play as the player hears it, rebuilt from a run's event log (`--log`): every
// effect the game played, at the time of its frame, through the game's mixer rules, over the
// music of the area and its boss at the game's gain; and how loud the effects sit against it.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "audio_probe.h"

// The game's frame wait until the player sets another (SPEED on the options screen).
constexpr double DefaultFrameMs = 30;

struct PlayEvents {
  struct Sound {
    long Tick;
    int Number;  // sNN.wav
  };
  struct Track {
    long Tick;
    std::string File;  // empty: the music stopped
  };
  struct Scene {
    long Tick;
    int Number;
  };
  std::vector<Sound> Sounds;
  std::vector<Track> Music;
  std::vector<Scene> Scenes;  // the scene of the first line, then every change
  long LastTick = 0;
};

// Reads the sound, music and scene lines of an event log; false when the file cannot be read.
bool ReadPlayEvents(const std::string& path, PlayEvents& events);

struct PlayMix {
  StereoSound Effects;  // the effect channel alone
  StereoSound Music;    // the music alone, wherever it plays during play
  std::vector<std::pair<size_t, size_t>> PlaySpans;  // samples [first, last) of play over music
  std::vector<std::string> Tracks;                    // the tracks heard in those spans
  std::map<int, double> EffectEnergy;                 // sum of squares heard, by effect number
};

// Lays out the log's effects and music on one time line: tick t sounds at t × frameMs. The
// mixer has one channel and works in blocks of 1024 samples, so an effect starts at the first
// block edge after its request and is cut by the next effect to start; of two requests before
// one edge only the later sounds. A finished track starts again at the next whole second, when
// the game's loop check finds it stopped. Only the game scene counts as play: music that plays
// only outside it (the continue screen's) is left silent. Renders of the tracks are kept in
// `renders` by file name, so logs of about one length render each track once.
PlayMix ReplayPlay(const PlayEvents& events, const std::string& dataFolder, double frameMs,
                   std::map<std::string, StereoSound>& renders);

// The effects the game requests on every frame while their cause lasts (the hit tick while shots
// pour into an enemy, the siren of area 10): they are heard as a train, restarted at each block
// edge after a request, rather than as one sound.
constexpr int EveryFrameEffects[] = {1, 20};

// Effect `number` requested on every frame for `seconds`, as the mixer plays it; the left channel
// only, as the effect files are measured (mono).
StereoSound EffectTrain(const std::string& dataFolder, int number, double frameMs, double seconds);

struct PlayBalance {
  int Windows = 0;         // 3 s windows of play over music
  double MedianDb = 0;     // the effects' short-term loudness over the music's, median of the windows
  double OverShare = 0;    // share of the windows in which the effects are the louder
};

// Short-term loudness (3 s windows, every half second) of the effects against the music's.
PlayBalance MeasurePlayBalance(const PlayMix& mix);
