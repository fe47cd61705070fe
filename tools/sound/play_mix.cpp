/*
 * Rebuilds what the player heard from a run's event log and measures how loud the effects sit
 * against the music. ReadPlayEvents parses the log into ticks of sounds, music changes and scenes;
 * ReplayPlay turns those ticks into sample positions on block edges and lays effects and tracks
 * onto two separate buffers. MeasurePlayBalance then compares the two buffers' window loudness
 * inside the game scene's spans. EffectTrain reuses ReplayPlay with a made-up log of one effect
 * requested on every tick.
 */
#include "play_mix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/state.h"
#include "platform/sound.h"

namespace {

constexpr size_t MixerBlock = 1024;
constexpr double WindowSeconds = 3;
constexpr double HopSeconds = 0.5;
// Below this the effects count as silent in a window: the music is then the louder by far.
constexpr double SilentLufs = -70;

// The value of `key=` among the words of a log line, or "" when the line has none.
std::string Field(const std::string& line, const std::string& key) {
  std::istringstream words(line);
  std::string word;
  while (words >> word)
    if (word.compare(0, key.size() + 1, key + "=") == 0) return word.substr(key.size() + 1);
  return "";
}

// A whole number, or false when the text is not one.
bool Number(const std::string& text, long& value) {
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  // Empty text fails, and so does text with anything after the digits: "12x" is not a number.
  return !text.empty() && *end == '\0';
}

// Converts a tick to its sample position and rounds up to the next multiple of 1024. A position of
// 1025 becomes 2048, while 1024 and 0 stay as they are.
size_t BlockEdgeAfter(long tick, double frameMs) {
  const double sample = tick * frameMs * MusicRate / 1000;
  return static_cast<size_t>(std::ceil(sample / MixerBlock)) * MixerBlock;
}

}  // namespace

bool ReadPlayEvents(const std::string& path, PlayEvents& events) {
  std::ifstream in(path);
  if (!in) return false;
  events = {};
  std::string line;
  // Lines that are not the game's events (or cut short) are passed over.
  while (std::getline(in, line)) {
    long t = 0, scene = 0, value = 0;
    if (!Number(Field(line, "tick"), t) || !Number(Field(line, "scene"), scene)) continue;
    // The maximum is kept, so lines out of order cannot shorten the replay.
    events.LastTick = std::max(events.LastTick, t);
    const std::string event = Field(line, "event");
    // Every line names the scene it was logged in; a scene change names the next.
    if (events.Scenes.empty() || events.Scenes.back().Number != scene) events.Scenes.push_back({t, static_cast<int>(scene)});
    // A scene event adds the target scene at the same tick, so the next line logged in that scene
    // does not add it again.
    if (event == "scene" && Number(Field(line, "to"), value) && value != scene)
      events.Scenes.push_back({t, static_cast<int>(value)});
    if (event == "sound" && Number(Field(line, "n"), value)) events.Sounds.push_back({t, static_cast<int>(value)});
    if (event == "music") {
      const std::string file = Field(line, "file");
      events.Music.push_back({t, file == "none" ? "" : file});
    }
  }
  return true;
}

PlayMix ReplayPlay(const PlayEvents& events, const std::string& dataFolder, double frameMs,
                   std::map<std::string, StereoSound>& renders) {
  PlayMix mix;
  // Using LastTick + 1 makes the buffer reach the block edge after the tick that follows the last
  // event.
  const size_t length = BlockEdgeAfter(events.LastTick + 1, frameMs);
  for (StereoSound* part : {&mix.Effects, &mix.Music}) {
    part->Rate = MusicRate;
    part->Left.assign(length, 0);
    part->Right.assign(length, 0);
  }

  std::map<int, std::vector<float>> effects;
  for (size_t i = 0; i < events.Sounds.size(); ++i) {
    const auto& sound = events.Sounds[i];
    // Each effect file is loaded once per call and then shared by all of its requests.
    auto [at, fresh] = effects.try_emplace(sound.Number);
    if (fresh) {
      char name[16];
      std::snprintf(name, sizeof name, "s%02d.wav", sound.Number);
      at->second = ProbeWav(dataFolder + "/" + name).Samples;
    }
    const size_t start = BlockEdgeAfter(sound.Tick, frameMs);
    size_t end = std::min(length, start + at->second.size());
    // Cut at the block edge of the next request. When two requests fall before one edge, end
    // equals start, so the earlier one writes nothing.
    if (i + 1 < events.Sounds.size()) end = std::min(end, BlockEdgeAfter(events.Sounds[i + 1].Tick, frameMs));
    // A mono effect sounds the same in both channels.
    for (size_t s = start; s < end; ++s) {
      const float v = at->second[s - start];
      // Samples are assigned, not added, because the mixer has a single channel.
      mix.Effects.Left[s] = mix.Effects.Right[s] = v;
      // The sum covers both channels, hence 2·v² for each sample.
      mix.EffectEnergy[sound.Number] += 2.0 * v * v;
    }
  }

  // Play: the game scene's spans.
  std::vector<std::pair<size_t, size_t>> play;
  for (size_t i = 0; i < events.Scenes.size(); ++i) {
    if (events.Scenes[i].Number != SceneGame) continue;
    const size_t first = BlockEdgeAfter(events.Scenes[i].Tick, frameMs);
    const size_t last = i + 1 < events.Scenes.size() ? BlockEdgeAfter(events.Scenes[i + 1].Tick, frameMs) : length;
    if (first < last) play.emplace_back(first, last);
  }
  for (size_t i = 0; i < events.Music.size(); ++i) {
    const std::string& file = events.Music[i].File;
    const size_t first = BlockEdgeAfter(events.Music[i].Tick, frameMs);
    const size_t last = i + 1 < events.Music.size() ? BlockEdgeAfter(events.Music[i + 1].Tick, frameMs) : length;
    std::vector<std::pair<size_t, size_t>> heard;
    for (const auto& [playFirst, playLast] : play)
      if (std::max(first, playFirst) < std::min(last, playLast))
        heard.emplace_back(std::max(first, playFirst), std::min(last, playLast));
    // A stop, or a track heard only outside play, is never rendered.
    if (file.empty() || heard.empty()) continue;
    // A track needs rendering only as far as the log runs; a shorter render from an earlier log
    // (or a track shorter than the log) is rendered again.
    StereoSound& track = renders[file];
    if (track.Left.size() < length) track = RenderMidi(dataFolder + "/" + file, -1, "", double(length) / MusicRate + 1);
    if (track.Left.empty()) continue;
    mix.PlaySpans.insert(mix.PlaySpans.end(), heard.begin(), heard.end());
    if (std::find(mix.Tracks.begin(), mix.Tracks.end(), file) == mix.Tracks.end()) mix.Tracks.push_back(file);
    for (size_t start = first; start < last;) {
      const size_t end = std::min(last, start + track.Left.size());
      std::copy(track.Left.begin(), track.Left.begin() + (end - start), mix.Music.Left.begin() + start);
      std::copy(track.Right.begin(), track.Right.begin() + (end - start), mix.Music.Right.begin() + start);
      // Integer division sends the restart to the next whole second strictly after the end. The
      // gap before that second stays silent.
      start = (end / MusicRate + 1) * MusicRate;  // the loop check's next second
    }
  }
  return mix;
}

StereoSound EffectTrain(const std::string& dataFolder, int number, double frameMs, double seconds) {
  PlayEvents events;
  // Ticks run from 1 while tick × frameMs stays within the time: at 30 ms and 1 s that gives ticks
  // 1 to 33.
  for (long tick = 1; tick * frameMs <= seconds * 1000; ++tick) events.Sounds.push_back({tick, number});
  events.LastTick = events.Sounds.empty() ? 0 : events.Sounds.back().Tick;
  std::map<std::string, StereoSound> noMusic;
  StereoSound train = ReplayPlay(events, dataFolder, frameMs, noMusic).Effects;
  // Clears the copy in the right channel, so the train is measured as the mono effect files are.
  std::fill(train.Right.begin(), train.Right.end(), 0.0f);
  return train;
}

PlayBalance MeasurePlayBalance(const PlayMix& mix) {
  PlayBalance balance;
  const std::vector<double> effects = WindowLoudness(mix.Effects, WindowSeconds, HopSeconds);
  const std::vector<double> music = WindowLoudness(mix.Music, WindowSeconds, HopSeconds);
  // These sizes match WindowLoudness, so window w starts at sample w × hop.
  const size_t window = static_cast<size_t>(MusicRate * WindowSeconds);
  const size_t hop = static_cast<size_t>(MusicRate * HopSeconds);
  std::vector<double> over;
  for (size_t w = 0; w < effects.size() && w < music.size(); ++w) {
    const size_t start = w * hop;
    const bool inPlay = std::any_of(mix.PlaySpans.begin(), mix.PlaySpans.end(), [&](const auto& span) {
      // A window counts only when it lies wholly inside one play span.
      return span.first <= start && start + window <= span.second;
    });
    if (!inPlay || music[w] < SilentLufs) continue;
    // Effects are floored at -70 LUFS, so a window without effects still yields a finite
    // difference.
    over.push_back(std::max(effects[w], SilentLufs) - music[w]);
  }
  if (over.empty()) return balance;
  balance.Windows = static_cast<int>(over.size());
  balance.OverShare = static_cast<double>(std::count_if(over.begin(), over.end(), [](double d) { return d > 0; })) /
                      over.size();
  std::sort(over.begin(), over.end());
  const size_t middle = over.size() / 2;
  // For an even count the median is the mean of the two middle values.
  balance.MedianDb = over.size() % 2 ? over[middle] : (over[middle - 1] + over[middle]) / 2;
  return balance;
}
