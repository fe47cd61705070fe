// Prints integrated loudness, loudness at the height (the loudest 400 ms), peak and DC offset of
// every sound effect (s*.wav) and music track (b*.mid) in the data folder, the headroom left when
// the loudest effect plays over each track, and how loud each effect gets against the loudest
// music. Music is rendered with the game's own synthesiser settings; the renders are written to
// the output folder for listening and spectrograms. Fails on a DC offset above 0.01, a peak above
// -1 dBFS or a clipped mix.
//
// With --voices it measures the arrangement of the MIDI files given instead: every channel
// rendered alone, and the loudness of the whole track in every 10 s window (the breakdown and
// the lift show there). --font renders them through another SoundFont, for comparing fonts.
//
// With --log it measures play as it sounds: the effects of each event log given, replayed through
// the game's mixer rules over the area's track, and their short-term loudness against the music's.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "audio_probe.h"
#include "platform/sound.h"
#include "play_mix.h"

namespace {

constexpr double PeakLimitDb = -1.0;
constexpr double DcLimit = 0.01;

void WriteWav(const std::string& path, const StereoSound& sound) {
  std::vector<int16_t> samples;
  samples.reserve(sound.Left.size() * 2);
  for (size_t i = 0; i < sound.Left.size(); ++i)
    for (float v : {sound.Left[i], sound.Right[i]})
      samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)));
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  std::string header = "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + std::string{1, 0, 2, 0} +
                       u32(sound.Rate) + u32(sound.Rate * 4) + std::string{4, 0, 16, 0} + "data" + u32(bytes);
  std::ofstream out(path, std::ios::binary);
  out << header;
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

bool Report(const std::string& name, const Levels& levels, double seconds, const std::string& extra = "") {
  std::string marks;
  if (levels.PeakDb > PeakLimitDb) marks += " PEAK-ABOVE-1dBFS";
  if (levels.DcOffset > DcLimit) marks += " DC-OFFSET";
  std::printf("%-8s %8.2f %8.1f %8.1f %8.1f %8.4f %s%s\n", name.c_str(), seconds, levels.Lufs, levels.MaxMomentary,
              levels.PeakDb, levels.DcOffset, extra.c_str(), marks.c_str());
  return marks.empty();
}

bool ReviewVoices(const std::vector<std::string>& files, const std::string& font) {
  constexpr double WindowSeconds = 10;
  bool fine = true;
  for (const std::string& file : files) {
    const StereoSound whole = RenderMidi(file, -1, font);
    const MidiProbe midi = ProbeMidi(file);
    if (whole.Left.empty() || !midi.Loaded) {
      std::printf("%s: not rendered (no SoundFont or not a MIDI file)\n", file.c_str());
      fine = false;
      continue;
    }
    const Levels levels = MeasureLevels(whole);
    std::printf("%s: %.1f s, %.1f LUFS, peak %.1f dBFS\n", file.c_str(), double(whole.Left.size()) / whole.Rate,
                levels.Lufs, levels.PeakDb);
    for (int channel = 0; channel < 16; ++channel) {
      if (midi.Notes[channel] == 0) continue;
      const StereoSound voice = RenderMidi(file, channel, font);
      const Levels alone = MeasureLevels(voice);
      std::printf("  channel %2d%-8s %5d notes  alone %6.1f LUFS  peak %6.1f dBFS  in mono %+5.1f dB\n", channel + 1,
                  channel == 9 ? " (drums)" : "", midi.Notes[channel], alone.Lufs, alone.PeakDb,
                  MeasureLevels(MonoFold(voice)).Lufs - alone.Lufs);
    }
    std::printf("  LUFS every %.0f s:", WindowSeconds);
    const size_t window = static_cast<size_t>(whole.Rate * WindowSeconds);
    for (size_t start = 0; start < whole.Left.size(); start += window) {
      const size_t end = std::min(whole.Left.size(), start + window);
      const StereoSound part{whole.Rate, {whole.Left.begin() + start, whole.Left.begin() + end},
                             {whole.Right.begin() + start, whole.Right.begin() + end}};
      std::printf(" %.1f", MeasureLevels(part).Lufs);
    }
    std::printf("\n");
  }
  return fine;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

bool ReviewPlay(const std::string& data, const std::vector<std::string>& logs, double frameMs) {
  bool fine = true;
  std::map<std::string, StereoSound> renders;
  for (const std::string& log : logs) {
    PlayEvents events;
    if (!ReadPlayEvents(log, events)) {
      std::printf("%s: unreadable\n", log.c_str());
      fine = false;
      continue;
    }
    const PlayMix mix = ReplayPlay(events, data, frameMs, renders);
    const PlayBalance balance = MeasurePlayBalance(mix);
    if (balance.Windows == 0) {
      std::printf("%s: no play over music to measure\n", log.c_str());
      fine = false;
      continue;
    }
    std::printf("%s: %s, %zu effects, %d windows of 3 s: effects over the music %+.1f dB at the median, "
                "louder in %.0f %%\n  share of the effects' energy:",
                log.c_str(), Joined(mix.Tracks).c_str(), events.Sounds.size(), balance.Windows,
                balance.MedianDb, 100 * balance.OverShare);
    double total = 0;
    for (const auto& [number, energy] : mix.EffectEnergy) total += energy;
    std::vector<std::pair<double, int>> shares;
    for (const auto& [number, energy] : mix.EffectEnergy) shares.emplace_back(energy / total, number);
    std::sort(shares.rbegin(), shares.rend());
    for (const auto& [share, number] : shares)
      if (share >= 0.01) std::printf(" s%02d %.0f%%", number, 100 * share);
    std::printf("\n");
  }
  return fine;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--voices") {
    const bool otherFont = argc >= 5 && std::string(argv[2]) == "--font";
    const int first = otherFont ? 4 : 2;
    return ReviewVoices(std::vector<std::string>(argv + first, argv + argc), otherFont ? argv[3] : "") ? 0 : 1;
  }
  if (argc >= 4 && std::string(argv[1]) == "--log") {
    const bool frameGiven = argc >= 6 && std::string(argv[2]) == "--frame-ms";
    const int first = frameGiven ? 4 : 2;
    return ReviewPlay(argv[first], std::vector<std::string>(argv + first + 1, argv + argc),
                      frameGiven ? std::stod(argv[3]) : DefaultFrameMs)
               ? 0
               : 1;
  }
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: review_audio DATA_FOLDER OUT_FOLDER\n       review_audio --voices [--font SOUNDFONT] "
                 "FILE.mid...\n       review_audio --log [--frame-ms MS] DATA_FOLDER FILE.log...\n");
    return 2;
  }
  const std::string data = argv[1], out = argv[2];
  std::filesystem::create_directories(out);
  bool fine = true;

  std::printf("%-8s %8s %8s %8s %8s %8s\n", "file", "seconds", "LUFS", "height", "peak dB", "DC");
  std::vector<std::pair<std::string, Levels>> effects;
  double loudestEffectPeak = 0;  // linear, 1 = full scale
  for (int n = 1; n <= 22; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "s%02d.wav", n);
    const WavProbe wav = ProbeWav(data + "/" + name);
    if (!wav.Loaded || wav.Samples.empty()) {
      std::printf("%-8s missing or unreadable\n", name);
      fine = false;
      continue;
    }
    const StereoSound mono{wav.Rate, wav.Samples, std::vector<float>(wav.Samples.size(), 0.0f)};
    const Levels levels = MeasureLevels(mono);
    fine &= Report(name, levels, double(wav.Samples.size()) / wav.Rate);
    effects.emplace_back(name, levels);
    loudestEffectPeak = std::max(loudestEffectPeak, std::pow(10.0, levels.PeakDb / 20));
  }

  // The mixer adds an effect to the music sample by sample, so the mix cannot clip while the
  // music's peak and the loudest effect's peak together stay under full scale.
  std::printf("music at gain %.2f with %s; mix headroom: full scale over the track's peak plus the loudest "
              "effect's\n",
              MusicGain, SoundFontPaths[0]);
  double loudestMusic = -200;
  for (const char* track : {"b01", "b02", "b05", "b08", "b11", "b13", "b14"}) {
    const StereoSound sound = RenderMidi(data + "/" + track + ".mid");
    if (sound.Left.empty()) {
      std::printf("%-8s not rendered (no SoundFont or no file)\n", track);
      fine = false;
      continue;
    }
    WriteWav(out + "/" + track + ".wav", sound);
    const Levels levels = MeasureLevels(sound);
    loudestMusic = std::max(loudestMusic, levels.MaxMomentary);
    const double headroom = -20 * std::log10(std::pow(10.0, levels.PeakDb / 20) + loudestEffectPeak);
    char mix[64];
    std::snprintf(mix, sizeof mix, "mix headroom %.1f dB%s", headroom, headroom < 0 ? " CLIPPED-MIX" : "");
    fine &= Report(track, levels, double(sound.Left.size()) / sound.Rate, mix) && headroom >= 0;
  }
  std::printf("effects at their height against the loudest music (%.1f LUFS; those played on every frame as "
              "their train):",
              loudestMusic);
  for (const auto& [name, levels] : effects) {
    const int number = std::stoi(name.substr(1, 2));
    const bool everyFrame = std::count(std::begin(EveryFrameEffects), std::end(EveryFrameEffects), number);
    const double height =
        everyFrame ? MeasureLevels(EffectTrain(data, number, DefaultFrameMs, 1.0)).MaxMomentary : levels.MaxMomentary;
    std::printf(" %s %+.1f", name.substr(0, 3).c_str(), height - loudestMusic);
  }
  std::printf("\n");
  std::printf("renders in %s\n", out.c_str());
  return fine ? 0 : 1;
}
