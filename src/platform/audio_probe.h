// Measures built sound files the way the game loads them, without playing them: the content
// checks use it to see that every effect and track loads, makes sound and fits its use.
#pragma once
#include <array>
#include <string>
#include <vector>

struct WavProbe {
  bool Loaded = false;
  int Rate = 0;                // samples per second
  std::vector<float> Samples;  // mono mix, 1 = full scale
};

// Loads the file with SDL_mixer as the game's effects are loaded (the mixer is opened for the
// moment if it is not open yet).
WavProbe ProbeWav(const std::string& path);

struct MidiProbe {
  bool Loaded = false;
  double Ms = 0;                // playing time, up to the last event
  std::array<int, 16> Notes{};  // notes started per channel; index 9 is the drum channel
  double FirstTuneMs = -1;      // when the first note off the drum channel starts (-1: none)
};

// Runs the file through a FluidSynth player on a silent synthesiser, faster than real time.
MidiProbe ProbeMidi(const std::string& path);
