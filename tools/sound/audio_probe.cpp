/*
 * Measures sound files for tests and tools. ProbeWav decodes a WAV through SDL_mixer into mono
 * samples; ProbeMidi plays a MIDI file silently through FluidSynth, counting note-ons per channel
 * and timing the first tune, the last event and the end; RenderMidi renders one with a sound font
 * into a StereoSound. MeasureLevels and WindowLoudness K-weight each channel of a rendered sound,
 * add the squared results and average them over windows.
 */
#include "audio_probe.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/sound.h"

WavProbe ProbeWav(const std::string& path) {
  WavProbe probe;
  // Nothing is played, so when audio is not running yet the probe starts it without a device.
  const bool startedAudio = !SDL_WasInit(SDL_INIT_AUDIO);
  if (startedAudio) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return probe;
  }
  // The opened spec can differ from this request, so decoding below uses what Mix_QuerySpec
  // reports.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) == 0) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // The mixer converts every chunk to its own format; these two are the ones it opens with.
    if (chunk && channels > 0 && (format == AUDIO_S16SYS || format == AUDIO_F32SYS)) {
      const size_t width = format == AUDIO_S16SYS ? sizeof(Sint16) : sizeof(float);
      // Bytes divided by sample width times channels; for example 88200 bytes of 16-bit stereo
      // give 22050 frames.
      const size_t frames = chunk->alen / (width * channels);
      probe.Loaded = true;
      probe.Rate = rate;
      probe.Samples.resize(frames);
      for (size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
          const Uint8* at = chunk->abuf + (i * channels + c) * width;
          if (format == AUDIO_S16SYS) {
            Sint16 v;
            std::memcpy(&v, at, sizeof v);
            // Dividing by 32768 puts 16-bit samples in -1..1 like the float format; each frame's
            // channels are then averaged into one mono value.
            sum += v / 32768.0f;
          } else {
            float v;
            std::memcpy(&v, at, sizeof v);
            sum += v;
          }
        }
        probe.Samples[i] = sum / channels;
      }
    }
    if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (startedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return probe;
}

namespace {

// Shared between the block loop in ProbeMidi and WatchEvent: the loop advances Frames, the
// callback reads it to timestamp events.
struct MidiRun {
  MidiProbe* Probe;
  double Rate;
  long Frames;     // written before the block being played
  long LastEvent;  // Frames when the last event came
};

// Replaces the player's own event handling, so nothing reaches the synth; every event updates
// LastEvent, but only note-ons with nonzero velocity on channels 0..15 are counted, since velocity
// 0 acts as a note-off.
int WatchEvent(void* data, fluid_midi_event_t* event) {
  auto* run = static_cast<MidiRun*>(data);
  run->LastEvent = run->Frames;
  const int channel = fluid_midi_event_get_channel(event);
  if (fluid_midi_event_get_type(event) != 0x90 || fluid_midi_event_get_velocity(event) == 0 || channel < 0 ||
      channel > 15)
    return FLUID_OK;
  MidiProbe& probe = *run->Probe;
  ++probe.Notes[channel];
  // Channel 9 is the MIDI percussion channel, so the tune starts at the first other note; at 44100
  // Hz frame 22050 gives 500 ms.
  if (channel != 9 && probe.FirstTuneMs < 0) probe.FirstTuneMs = run->Frames * 1000.0 / run->Rate;
  return FLUID_OK;
}

}  // namespace

MidiProbe ProbeMidi(const std::string& path) {
  MidiProbe probe;
  if (!fluid_is_midifile(path.c_str())) return probe;
  fluid_settings_t* settings = new_fluid_settings();
  // The player follows the samples the synthesiser writes, not the wall clock.
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = new_fluid_player(synth);
  // 44100 is kept only if the settings report no sample rate.
  MidiRun run{&probe, 44100, 0, 0};
  fluid_settings_getnum(settings, "synth.sample-rate", &run.Rate);
  fluid_player_set_playback_callback(player, WatchEvent, &run);
  if (fluid_player_add(player, path.c_str()) == FLUID_OK && fluid_player_play(player) == FLUID_OK) {
    constexpr int Block = 256;
    const long limit = static_cast<long>(run.Rate * 600);  // no track of the game runs ten minutes
    float left[Block];
    float right[Block];
    // Frames grows after each write, so an event is timed to the start of its 256-frame block,
    // within about 6 ms at 44100 Hz.
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && run.Frames < limit) {
      fluid_synth_write_float(synth, Block, left, 0, 1, right, 0, 1);
      run.Frames += Block;
      const int total = fluid_player_get_total_ticks(player);
      // Set once, at the first block after which the current tick reaches the file's total.
      if (probe.EndMs == 0 && total > 0 && fluid_player_get_current_tick(player) >= total)
        probe.EndMs = run.Frames * 1000.0 / run.Rate;
    }
    // A file the player cannot read ends at once, without a single tick.
    probe.Loaded =
        fluid_player_get_status(player) == FLUID_PLAYER_DONE && fluid_player_get_total_ticks(player) > 0;
    // The player reports the end a while after the last event; the piece ends with that event.
    probe.Ms = run.LastEvent * 1000.0 / run.Rate;
  }
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return probe;
}

namespace {

struct ChannelFilter {
  fluid_synth_t* Synth;
  int Channel;
};

int PassOneChannel(void* data, fluid_midi_event_t* event) {
  const auto* filter = static_cast<ChannelFilter*>(data);
  // Installed as the playback callback, so events on other channels are dropped and only this one
  // reaches the synth.
  if (fluid_midi_event_get_channel(event) != filter->Channel) return FLUID_OK;
  return fluid_synth_handle_midi_event(filter->Synth, event);
}

}  // namespace

StereoSound RenderMidi(const std::string& path, int onlyChannel, const std::string& soundFont, double seconds) {
  StereoSound sound;
  std::string font = soundFont;
  // A soundFont argument is used as given; otherwise the first candidate that exists as a file is
  // taken.
  for (const char* candidate : SoundFontPaths)
    if (font.empty() && std::filesystem::is_regular_file(candidate)) font = candidate;
  if (font.empty() || !fluid_is_midifile(path.c_str())) return sound;
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setnum(settings, "synth.sample-rate", MusicRate);
  fluid_settings_setnum(settings, "synth.gain", MusicGain);
  fluid_synth_t* synth = new_fluid_synth(settings);
  SetUpChorusControl(synth);
  fluid_player_t* player = new_fluid_player(synth);
  ChannelFilter filter{synth, onlyChannel};
  // A negative channel installs no callback, so the player sends every channel to the synth.
  if (onlyChannel >= 0) fluid_player_set_playback_callback(player, PassOneChannel, &filter);
  if (fluid_synth_sfload(synth, font.c_str(), 1) != FLUID_FAILED && fluid_player_add(player, path.c_str()) == FLUID_OK &&
      fluid_player_play(player) == FLUID_OK) {
    constexpr int Block = 512;
    // The loop checks before writing, so the render can run up to one 512-frame block past this
    // limit.
    const size_t limit = static_cast<size_t>(MusicRate * seconds);
    sound.Rate = MusicRate;
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && sound.Left.size() < limit) {
      const size_t at = sound.Left.size();
      sound.Left.resize(at + Block);
      sound.Right.resize(at + Block);
      fluid_synth_write_float(synth, Block, sound.Left.data() + at, 0, 1, sound.Right.data() + at, 0, 1);
    }
    size_t end = sound.Left.size();
    while (end > 0 && std::abs(sound.Left[end - 1]) < 3e-4f && std::abs(sound.Right[end - 1]) < 3e-4f) --end;
    sound.Left.resize(end);
    sound.Right.resize(end);
  }
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return sound;
}

namespace {

// A biquad filter in direct form I.
struct Biquad {
  // Coefficients are normalised so the output's own coefficient is 1; A1 and A2 are subtracted as
  // feedback.
  double B0, B1, B2, A1, A2;
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  double Run(double x) {
    const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    X2 = X1;
    X1 = x;
    Y2 = Y1;
    Y1 = y;
    return y;
  }
};

// The K-weighting of loudness measurement: a high shelf of +4 dB above about 1.7 kHz (the head),
// then a high-pass at about 38 Hz, designed for any sample rate.
std::vector<double> KWeightedSquares(const std::vector<float>& channel, int rate) {
  const double pi = std::acos(-1.0);
  // k comes from the bilinear transform, tan(pi f / rate), which places the shelf at the same
  // frequency whatever the rate.
  double k = std::tan(pi * 1681.974450955533 / rate);
  double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  k = std::tan(pi * 38.13547087602444 / rate);
  q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  // Only the denominator is normalised by a0; the numerator stays 1, -2, 1.
  Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  std::vector<double> squares(channel.size());
  for (size_t i = 0; i < channel.size(); ++i) {
    const double y = highPass.Run(shelf.Run(channel[i]));
    squares[i] = y * y;
  }
  return squares;
}

// -200 stands for silence so that the log of zero is never taken.
double LoudnessOf(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200; }

}  // namespace

Levels MeasureLevels(const StereoSound& sound) {
  Levels levels;
  const size_t n = sound.Left.size();
  if (n == 0 || sound.Rate <= 0) return levels;
  std::vector<double> power = KWeightedSquares(sound.Left, sound.Rate);
  const std::vector<double> right = KWeightedSquares(sound.Right, sound.Rate);
  // Power is the sum of both channels' weighted squares per sample.
  for (size_t i = 0; i < n && i < right.size(); ++i) power[i] += right[i];

  // 400 ms blocks overlapping by 75%, through the absolute gate (-70 LUFS) and then the relative
  // one (10 LU under the loudness of the blocks that passed the first).
  const size_t block = static_cast<size_t>(sound.Rate) * 4 / 10;
  const size_t hop = block / 4;
  std::vector<double> blocks;
  std::vector<double> prefix(n + 1, 0);
  for (size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + power[i];
  // A sound shorter than one block gives a single block, divided by the full block length as if
  // padded with silence.
  if (n < block) blocks.push_back(prefix[n] / block);
  for (size_t start = 0; start + block <= n; start += hop) blocks.push_back((prefix[start + block] - prefix[start]) / block);
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double b : blocks)
      if (LoudnessOf(b) > gate) sum += b, ++count;
    return count ? sum / count : 0.0;
  };
  for (double b : blocks) levels.MaxMomentary = std::max(levels.MaxMomentary, LoudnessOf(b));
  const double absolute = gatedMean(-70);
  // If no block passes the absolute gate, Lufs keeps its default.
  if (absolute > 0) levels.Lufs = LoudnessOf(gatedMean(LoudnessOf(absolute) - 10));

  float peak = 0;
  double sumLeft = 0, sumRight = 0;
  for (size_t i = 0; i < n; ++i) {
    peak = std::max({peak, std::abs(sound.Left[i]), std::abs(sound.Right[i])});
    sumLeft += sound.Left[i];
    sumRight += sound.Right[i];
  }
  levels.PeakDb = peak > 0 ? 20 * std::log10(peak) : -200;
  // The larger of the two channel means in absolute value.
  levels.DcOffset = std::max(std::abs(sumLeft), std::abs(sumRight)) / n;
  return levels;
}

StereoSound MonoFold(const StereoSound& sound) {
  // Left is copied first, so where Right is shorter the tail of Left stays as it was.
  StereoSound mono{sound.Rate, sound.Left, {}};
  for (size_t i = 0; i < mono.Left.size() && i < sound.Right.size(); ++i) mono.Left[i] = (sound.Left[i] + sound.Right[i]) / 2;
  mono.Right = mono.Left;
  return mono;
}

// Ungated loudness per window; 10 s with 3 s windows and a 1 s hop gives 8 values, and a sound
// shorter than one window gives none.
std::vector<double> WindowLoudness(const StereoSound& sound, double windowSeconds, double hopSeconds) {
  std::vector<double> loudness;
  const size_t n = std::min(sound.Left.size(), sound.Right.size());
  const size_t window = static_cast<size_t>(sound.Rate * windowSeconds);
  const size_t hop = static_cast<size_t>(sound.Rate * hopSeconds);
  if (sound.Rate <= 0 || window == 0 || hop == 0 || n < window) return loudness;
  const std::vector<double> left = KWeightedSquares(sound.Left, sound.Rate);
  const std::vector<double> right = KWeightedSquares(sound.Right, sound.Rate);
  std::vector<double> prefix(n + 1, 0);
  for (size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + left[i] + right[i];
  for (size_t start = 0; start + window <= n; start += hop)
    loudness.push_back(LoudnessOf((prefix[start + window] - prefix[start]) / window));
  return loudness;
}
