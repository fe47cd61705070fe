// Every sound effect and music track is in the data folder, loads the way the game loads it,
// makes sound, and lasts as long as the places that play it allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "audio_probe.h"
#include "common/game_test.h"
#include "play_mix.h"

namespace {

const std::string DataFolder = VELTRA_TEST_DATA;

// The game's mixer works in blocks of 1024 samples at 44.1 kHz: an effect requested again on
// every frame restarts at the next block edge, so it must be near silence at each edge.
constexpr size_t MixerBlock = 1024;
constexpr int MixerRate = 44100;

struct EffectUse {
  int Number;
  double MinSeconds, MaxSeconds;
  bool RestartedEveryFrame;
  const char* Use;
};

const EffectUse Effects[] = {
    {1, 0.02, 0.05, true, "a shot hits an enemy, on every frame while a boss is under fire"},
    {2, 0.25, 0.8, false, "an ordinary enemy explodes"},
    {3, 1.0, 2.0, false, "the ship is destroyed; no effect may cut it for 60 frames"},
    {4, 0.6, 1.6, false, "a boss explodes, again every second frame while it dies"},
    {5, 0.3, 1.0, false, "the charge shot is released"},
    {6, 0.6, 1.8, false, "the area is cleared and the ship leaves; the logo; START"},
    {7, 0.15, 0.6, false, "the charge is full"},
    {8, 0.15, 0.5, false, "an item, an extra ship, the pause"},
    {9, 0.02, 0.12, false, "the menu cursor moves"},
    {10, 0.1, 0.5, false, "a menu choice is confirmed, before half a second of flashing"},
    {11, 0.15, 0.6, false, "an obstacle is thrown, the serpent turns"},
    {12, 0.1, 0.5, false, "the shield absorbs a hit"},
    {13, 0.2, 0.8, false, "a beam fires"},
    {14, 0.1, 0.5, false, "a large bullet fires"},
    {15, 0.05, 0.25, false, "an ordinary enemy shot, many enemies at a time"},
    {16, 0.2, 0.8, false, "a missile or mine is launched"},
    {17, 0.08, 0.24, false, "a launch, a pair of large orbs, again every eighth frame (240 ms)"},
    {18, 0.3, 1.0, false, "a bomb drops"},
    {19, 0.3, 1.0, false, "a mine blows up"},
    {20, 0.3, 1.5, true, "the siren of area 10, on every frame for 291 frames"},
    {21, 0.1, 0.6, false, "a thin beam"},
    {22, 0.2, 0.8, false, "a heavy footstep of the walking fortress"},
};

TEST(SoundContent, EveryEffectLoadsSoundsCleanlyAndFitsItsUse) {
  constexpr float MinusOneDb = 0.8913f;
  for (const EffectUse& effect : Effects) {
    char name[16];
    std::snprintf(name, sizeof name, "s%02d.wav", effect.Number);
    SCOPED_TRACE(std::string(name) + ": " + effect.Use);
    const WavProbe wav = ProbeWav(DataFolder + "/" + name);
    ASSERT_TRUE(wav.Loaded);
    ASSERT_FALSE(wav.Samples.empty());

    const double seconds = static_cast<double>(wav.Samples.size()) / wav.Rate;
    EXPECT_GE(seconds, effect.MinSeconds);
    EXPECT_LE(seconds, effect.MaxSeconds);
    float peak = 0;
    for (float s : wav.Samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.05f) << "next to silent";
    EXPECT_LE(peak, MinusOneDb) << "peak above -1 dBFS";
    EXPECT_LT(std::abs(wav.Samples.front()), 0.01f) << "clicks at the start";
    EXPECT_LT(std::abs(wav.Samples.back()), 0.01f) << "clicks at the end";
    const Levels levels = MeasureLevels({wav.Rate, wav.Samples, std::vector<float>(wav.Samples.size(), 0.0f)});
    EXPECT_LT(levels.DcOffset, 0.01) << "off centre";

    if (!effect.RestartedEveryFrame) continue;
    const size_t block = MixerBlock * static_cast<size_t>(wav.Rate) / MixerRate;
    const size_t before = static_cast<size_t>(wav.Rate) / 500;  // the last 2 ms before a block edge
    for (size_t edge = block; edge <= 4 * block && edge < wav.Samples.size(); edge += block) {
      const float tail = *std::max_element(wav.Samples.begin() + (edge - before), wav.Samples.begin() + edge,
                                           [](float a, float b) { return std::abs(a) < std::abs(b); });
      EXPECT_LT(std::abs(tail), 0.1f * peak) << "cut loud at the mixer block edge at sample " << edge;
    }
  }
}

struct TrackUse {
  const char* File;
  double MinSeconds;
  double IntroMs;  // the opening that only drums may fill
  const char* Use;
};

// The credits play b05 once from 960 ms, and their last card has slid in and held after
// 13 cards of 271 frames and 239 more, at 30 ms a frame.
constexpr double CreditsSeconds = 0.96 + (13 * 271 + 239) * 0.030;

const TrackUse Tracks[] = {
    {"b01.mid", 60, 0, "areas 1 and 6, the pilot's resolve"},
    {"b02.mid", 60, 0, "areas 2 and 4"},
    {"b05.mid", CreditsSeconds, 960, "areas 3, 5 and 7, and the credits"},
    {"b08.mid", 60, 0, "the three final areas"},
    {"b11.mid", 60, 0, "every boss"},
    {"b13.mid", 60, 0, "player select, continue, menus, calm story scenes"},
    {"b14.mid", 60, 0, "crisis, the villain, the bosses' second forms"},
};

TEST(MusicContent, EveryTrackPlaysInFluidSynthAsAWholePiece) {
  constexpr double BlockMs = 256 * 1000.0 / 44100;  // the probe's timing step
  for (const TrackUse& track : Tracks) {
    SCOPED_TRACE(std::string(track.File) + ": " + track.Use);
    const MidiProbe midi = ProbeMidi(DataFolder + "/" + track.File);
    ASSERT_TRUE(midi.Loaded);

    EXPECT_GE(midi.Ms / 1000, track.MinSeconds);
    EXPECT_LE(midi.Ms / 1000, 240);
    EXPECT_GT(midi.Notes[9], 0) << "no drums on channel 10";
    int instruments = 0;
    for (int channel = 0; channel < 16; ++channel)
      if (channel != 9 && midi.Notes[channel] > 0) ++instruments;
    EXPECT_GE(instruments, 3) << "melody, harmony and bass need three instruments besides the drums";
    if (track.IntroMs > 0) {
      EXPECT_GT(midi.FirstTuneMs, track.IntroMs - BlockMs) << "a tune note inside the intro";
    }
    // The loop check restarts a finished track up to a second after its end, cutting whatever
    // still sounds: a piece ends on a held chord and a rest in which it rings out.
    EXPECT_GE(midi.EndMs - midi.Ms, 1000) << "the last chord has no time to ring out";
    EXPECT_LE(midi.EndMs - midi.Ms, 2000) << "a long silence before the restart";
  }
}

// The mix as the player hears it: every track rendered through the game's synthesiser. The mixer
// adds an effect to the music sample by sample, so the mix cannot clip while the track's peak and
// the loudest effect's peak stay under full scale together; and every effect, at its height, must
// stand out against the loudest moment of the music. Rendering seven tracks takes a while, so the
// sanitizer build leaves it out.
#if !defined(__SANITIZE_ADDRESS__)
TEST(MusicContent, TracksSitAtOneLoudnessWithRoomForTheEffects) {
  constexpr double HeadroomDb = -3.0;
  constexpr double LoudnessSpreadDb = 2.0;
  constexpr double BuriedDb = 12.0;  // an effect this far under the music at its height is lost
  double loudestEffectPeak = 0;
  std::vector<std::pair<int, double>> heights;
  for (const EffectUse& effect : Effects) {
    char name[16];
    std::snprintf(name, sizeof name, "s%02d.wav", effect.Number);
    const WavProbe wav = ProbeWav(DataFolder + "/" + name);
    const Levels levels = MeasureLevels({wav.Rate, wav.Samples, std::vector<float>(wav.Samples.size(), 0.0f)});
    loudestEffectPeak = std::max(loudestEffectPeak, std::pow(10.0, levels.PeakDb / 20));
    // An effect the game plays on every frame is heard as the train it makes.
    const bool everyFrame = std::count(std::begin(EveryFrameEffects), std::end(EveryFrameEffects), effect.Number);
    heights.emplace_back(effect.Number, everyFrame ? MeasureLevels(EffectTrain(DataFolder, effect.Number,
                                                                               DefaultFrameMs, 1.0)).MaxMomentary
                                                   : levels.MaxMomentary);
  }
  ASSERT_GT(loudestEffectPeak, 0);

  std::vector<double> loudness;
  double loudestMusic = -200;
  for (const TrackUse& track : Tracks) {
    SCOPED_TRACE(track.File);
    const StereoSound sound = RenderMidi(DataFolder + "/" + track.File);
    ASSERT_FALSE(sound.Left.empty()) << "no SoundFont, or the track does not play";
    const Levels levels = MeasureLevels(sound);
    EXPECT_LE(levels.PeakDb, HeadroomDb) << "too little room for the effects";
    EXPECT_LT(levels.DcOffset, 0.01);
    EXPECT_LE(std::pow(10.0, levels.PeakDb / 20) + loudestEffectPeak, 1.0) << "the loudest effect over the track can clip";
    loudness.push_back(levels.Lufs);
    loudestMusic = std::max(loudestMusic, levels.MaxMomentary);
  }
  const auto [quietest, loudestTrack] = std::minmax_element(loudness.begin(), loudness.end());
  EXPECT_LE(*loudestTrack - *quietest, 2 * LoudnessSpreadDb) << "the tracks are not at one loudness";
  for (const auto& [number, height] : heights)
    EXPECT_GE(height, loudestMusic - BuriedDb) << "effect " << number << " is buried under the music";
}

// A voice through TimGM6mb's chorus swirls in stereo and all but cancels on a mono speaker, so
// each voice's chorus is set in the sources (controller 93) to keep it within 3 dB folded to mono.
// The first 12 s of every voice are measured: each has played by then.
TEST(MusicContent, EveryVoiceKeepsItsLevelInMono) {
  constexpr double Seconds = 12;
  constexpr double MaxLossDb = 3.0;
  for (const TrackUse& track : Tracks) {
    const std::string file = DataFolder + "/" + track.File;
    const MidiProbe midi = ProbeMidi(file);
    ASSERT_TRUE(midi.Loaded) << track.File;
    for (int channel = 0; channel < 16; ++channel) {
      if (midi.Notes[channel] == 0) continue;
      SCOPED_TRACE(std::string(track.File) + " channel " + std::to_string(channel + 1));
      const StereoSound voice = RenderMidi(file, channel, "", Seconds);
      const Levels stereo = MeasureLevels(voice);
      ASSERT_GT(stereo.Lufs, -70) << "silent in the first " << Seconds << " s";
      EXPECT_GE(MeasureLevels(MonoFold(voice)).Lufs, stereo.Lufs - MaxLossDb);
    }
  }
}

struct PlayLog {
  const char* File;  // in tests/content/play: the game's --log of the run
  const char* Play;
};

// Runs of 2000 ticks (a minute at the game's 30 ms frames), each flown by a scripted player who
// fires all the time and survives: build/veltra --headless --start-area A [--area-frame 5000]
// --frames 2000 --input SCRIPT --log FILE.
const PlayLog PlayLogs[] = {
    {"area1.log", "area 1 over b01"},
    {"area2.log", "area 2 over b02"},
    {"area7.log", "area 7 over b05"},
    {"area8.log", "area 8 over b08"},
    {"area10.log", "area 10 over b08, thick with large bullets, beams and hits"},
};

// Play as it sounds: the logged effects replayed through the mixer's rules over the music at the
// game's gain. At the median of the 3 s windows the effects sit within 5 dB of the music, so the
// frequent effects neither bury the arrangement nor vanish under it.
TEST(MusicContent, EffectsSitWithTheMusicInPlay) {
  constexpr double WithinDb = 5.0;
  constexpr int MinWindows = 90;  // 3 s windows every half second: most of the minute is play
  std::map<std::string, StereoSound> renders;
  for (const PlayLog& log : PlayLogs) {
    SCOPED_TRACE(std::string(log.File) + ": " + log.Play);
    PlayEvents events;
    ASSERT_TRUE(ReadPlayEvents(std::string(VELTRA_SOURCE_DIR) + "/tests/content/play/" + log.File, events));
    const PlayBalance balance = MeasurePlayBalance(ReplayPlay(events, DataFolder, DefaultFrameMs, renders));
    ASSERT_GE(balance.Windows, MinWindows);
    EXPECT_LE(std::abs(balance.MedianDb), WithinDb) << "effects over the music at the median";
  }
}
#endif

void WriteWav(const std::string& path, const std::vector<int16_t>& samples) {
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  std::ofstream out(path, std::ios::binary);
  out << "RIFF" << u32(36 + bytes) << "WAVEfmt " << u32(16) << std::string{1, 0, 1, 0} << u32(MixerRate)
      << u32(MixerRate * 2) << std::string{2, 0, 16, 0} << "data" << u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// The replay follows the mixer: an effect starts at the first 1024-sample block edge after its
// frame, a later one cuts it, of two requests before one edge only the later sounds, and an
// effect heard in full stops at its end; both channels carry it. Lines that are not events count
// for nothing.
TEST(PlayMix, EffectsFollowTheMixersRules) {
  const std::string folder = MakeTempFolder("playmix");
  WriteWav(folder + "/s01.wav", std::vector<int16_t>(5000, 16384));  // 0.5
  WriteWav(folder + "/s02.wav", std::vector<int16_t>(5000, -8192));  // -0.25
  const std::string log = folder + "/play.log";
  // At 30 ms a frame: tick 1 is sample 1323 (block edge 2048), 2 is 2646 (3072), 10 is 13230 (13312).
  std::ofstream(log) << "tick=1 scene=0 event=sound n=1\ntick=2 scene=0 event=sound n=2\n"
                        "tick=2 scene=0 event=sound n=1\ntick=10 scene=0 event=sound n=2\ntick=20 scene=0 event=wipe\n"
                        "a line of another kind\ntick=6 scene=0 event=sound n=\n";
  PlayEvents events;
  ASSERT_TRUE(ReadPlayEvents(log, events));
  std::map<std::string, StereoSound> renders;
  const PlayMix mix = ReplayPlay(events, folder, DefaultFrameMs, renders);
  ASSERT_EQ(mix.Effects.Left.size(), mix.Effects.Right.size());
  ASSERT_GE(mix.Effects.Left.size(), 18312u);
  struct Span {
    size_t First, Last;
    float Value;
  };
  const Span spans[] = {{0, 2048, 0}, {2048, 8072, 0.5f}, {8072, 13312, 0}, {13312, 18312, -0.25f},
                        {18312, mix.Effects.Left.size(), 0}};
  for (const Span& span : spans)
    for (size_t i = span.First; i < span.Last; ++i) {
      ASSERT_FLOAT_EQ(mix.Effects.Left[i], span.Value) << "sample " << i;
      ASSERT_FLOAT_EQ(mix.Effects.Right[i], span.Value) << "sample " << i;
    }
  EXPECT_TRUE(mix.PlaySpans.empty()) << "no music, so nothing to measure against";
}

// The arrangement review renders one voice at a time: a channel with notes sounds alone, quieter
// than the whole band, and a channel without notes is silence.
TEST(MusicContent, OneVoiceRendersAlone) {
  const std::string file = DataFolder + "/b13.mid";
  const MidiProbe midi = ProbeMidi(file);
  ASSERT_TRUE(midi.Loaded);
  const int silent = static_cast<int>(std::find(midi.Notes.begin(), midi.Notes.end(), 0) - midi.Notes.begin());
  ASSERT_LT(silent, 16) << "every channel has notes";

  const double whole = MeasureLevels(RenderMidi(file)).Lufs;
  const double drums = MeasureLevels(RenderMidi(file, 9)).Lufs;
  EXPECT_GT(drums, -60);
  EXPECT_LT(drums, whole - 1);
  EXPECT_TRUE(RenderMidi(file, silent).Left.empty());
}

}  // namespace
