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
  double EndMs = 0;             // when the player reaches the file's end (rests after the last event count)
  std::array<int, 16> Notes{};  // notes started per channel; index 9 is the drum channel
  double FirstTuneMs = -1;      // when the first note off the drum channel starts (-1: none)
};

// Runs the file through a FluidSynth player on a silent synthesiser, faster than real time.
MidiProbe ProbeMidi(const std::string& path);

// A piece of stereo audio, 1 = full scale.
struct StereoSound {
  int Rate = 0;
  std::vector<float> Left, Right;
};

// Renders the whole file through the music player's SoundFont, sample rate and gain, faster than
// real time; the silence the synthesiser leaves after the last note is cut. Empty without a
// SoundFont or when the file does not play. With `onlyChannel` (0..15) every other channel's
// events are dropped, so one voice of the arrangement can be measured alone; `soundFont` names
// another SoundFont than the game's, for comparing them; `seconds` stops the render early.
StereoSound RenderMidi(const std::string& path, int onlyChannel = -1, const std::string& soundFont = "",
                       double seconds = 600);

struct Levels {
  double Lufs = -200;    // integrated loudness, K-weighted and gated (ITU-R BS.1770)
  double MaxMomentary = -200;  // the loudest 400 ms block, LUFS: how loud the sound gets at its height
  double PeakDb = -200;  // highest sample, dBFS
  double DcOffset = 0;   // mean of the channel furthest off centre, 1 = full scale
};

// A sound shorter than one 400 ms block is measured as one block padded with silence, so a
// short blip reads as quieter than a sustained tone of the same level.
Levels MeasureLevels(const StereoSound& sound);

// The sound as a mono speaker plays it: both channels (left + right) / 2.
StereoSound MonoFold(const StereoSound& sound);

// Loudness (LUFS, K-weighted, ungated) of every `windowSeconds` of the sound, one window every
// `hopSeconds`; 3 s windows give the short-term loudness of ITU-R BS.1770. Silence is -200.
std::vector<double> WindowLoudness(const StereoSound& sound, double windowSeconds, double hopSeconds);
