#include "platform/audio_probe.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <cstring>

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
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) == 0) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // The mixer converts every chunk to its own format; these two are the ones it opens with.
    if (chunk && channels > 0 && (format == AUDIO_S16SYS || format == AUDIO_F32SYS)) {
      const size_t width = format == AUDIO_S16SYS ? sizeof(Sint16) : sizeof(float);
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

struct MidiRun {
  MidiProbe* Probe;
  double Rate;
  long Frames;     // written before the block being played
  long LastEvent;  // Frames when the last event came
};

int WatchEvent(void* data, fluid_midi_event_t* event) {
  auto* run = static_cast<MidiRun*>(data);
  run->LastEvent = run->Frames;
  const int channel = fluid_midi_event_get_channel(event);
  if (fluid_midi_event_get_type(event) != 0x90 || fluid_midi_event_get_velocity(event) == 0 || channel < 0 ||
      channel > 15)
    return FLUID_OK;
  MidiProbe& probe = *run->Probe;
  ++probe.Notes[channel];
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
  MidiRun run{&probe, 44100, 0, 0};
  fluid_settings_getnum(settings, "synth.sample-rate", &run.Rate);
  fluid_player_set_playback_callback(player, WatchEvent, &run);
  if (fluid_player_add(player, path.c_str()) == FLUID_OK && fluid_player_play(player) == FLUID_OK) {
    constexpr int Block = 256;
    const long limit = static_cast<long>(run.Rate * 600);  // no track of the game runs ten minutes
    float left[Block];
    float right[Block];
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && run.Frames < limit) {
      fluid_synth_write_float(synth, Block, left, 0, 1, right, 0, 1);
      run.Frames += Block;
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
