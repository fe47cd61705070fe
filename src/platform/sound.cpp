#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"

// The music is mixed against TimGM6mb (installed with the game); another General MIDI SoundFont
// is taken only when it is missing, so the system's default choice cannot change the mix.
const std::array<const char*, 3> SoundFontPaths = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};
const double MusicGain = 0.21;

namespace {

// Larger than any file of the game by far; a bigger one is not read whole.
constexpr size_t MaxMusicBytes = 4u << 20;
constexpr size_t MaxEffectBytes = 16u << 20;

bool AudioOpen = false;
std::map<std::string, Mix_Chunk*> EffectChunks;

fluid_settings_t* Settings = nullptr;
fluid_synth_t* Synth = nullptr;
fluid_player_t* Player = nullptr;
std::thread SoundFontLoader;
bool SoundFontLoaded = false;
std::string MusicPath;
Long PendingSeekMs = 0;

// A start position waiting for the player to load its file (it loads inside the first render).
int PendingSeekTick = -1;
// The audio thread renders the player while the game opens, starts and closes tracks.
std::mutex MusicLock;

void RenderMusic(void*, Uint8* stream, int len) {
  // Runs on the audio thread; the player's sequencer advances inside fluid_synth_write_s16.
  std::lock_guard<std::mutex> hold(MusicLock);
  if (!Synth) {
    SDL_memset(stream, 0, len);
    return;
  }
  int frames = len / 4;
  fluid_synth_write_s16(Synth, frames, stream, 0, 2, stream, 1, 2);
  if (PendingSeekTick >= 0 && Player && fluid_player_get_total_ticks(Player) > 0) {
    // The block before the jump is the file's very start: keep it silent.
    fluid_player_seek(Player, PendingSeekTick);
    PendingSeekTick = -1;
    fluid_synth_all_sounds_off(Synth, -1);
    SDL_memset(stream, 0, len);
  }
}

void WaitForSoundFont() {
  if (SoundFontLoader.joinable()) SoundFontLoader.join();
}

}  // namespace

// Milliseconds into a Standard MIDI File as ticks, through the file's tempo map.
// A broken file (no tempo, a zero tempo or division) plays from its start.
int MidiTicksAt(const std::string& path, Long ms) {
  std::vector<uint8_t> b;
  if (!ReadFileBytes(path, b, MaxMusicBytes)) return 0;
  auto be = [&](size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | (at + i < b.size() ? b[at + i] : 0);
    return v;
  };
  if (b.size() < 14 || be(0, 4) != 0x4D546864u) return 0;
  uint32_t division = be(12, 2);
  if (division == 0 || (division & 0x8000)) return 0;
  std::map<uint32_t, uint32_t> tempos{{0, 500000}};  // tick -> microseconds per quarter note
  size_t pos = 8 + be(4, 4);
  while (pos + 8 <= b.size()) {
    size_t end = std::min(b.size(), pos + 8 + be(pos + 4, 4));
    bool isTrack = be(pos, 4) == 0x4D54726Bu;
    size_t p = pos + 8;
    uint32_t tick = 0;
    uint8_t status = 0;
    auto varLen = [&]() {
      uint32_t v = 0;
      while (p < end) {
        uint8_t c = b[p++];
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) break;
      }
      return v;
    };
    while (isTrack && p < end) {
      tick += varLen();
      if (p >= end) break;
      if (b[p] & 0x80) status = b[p++];
      if (status == 0xFF) {
        uint8_t type = p < end ? b[p++] : 0;
        uint32_t len = varLen();
        if (type == 0x51 && len == 3) tempos[tick] = be(p, 3);
        p += len;
      } else if (status == 0xF0 || status == 0xF7) {
        p += varLen();
      } else {
        uint8_t kind = status & 0xF0;
        p += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      }
    }
    pos = end;
  }
  double remainingUs = ms * 1000.0;
  uint32_t tick = 0;
  for (auto it = tempos.begin(); it != tempos.end(); ++it) {
    auto next = std::next(it);
    double usPerTick = static_cast<double>(it->second) / division;
    if (usPerTick <= 0) return 0;
    if (next == tempos.end() || (next->first - it->first) * usPerTick > remainingUs)
      return static_cast<int>(it->first + remainingUs / usPerTick);
    remainingUs -= (next->first - it->first) * usPerTick;
    tick = next->first;
  }
  return static_cast<int>(tick);
}

namespace {

// Reads a sound effect as the saves are read: a regular file only, never blocking on a pipe or
// device in its place. A file that cannot be used is reported once and stays silent.
Mix_Chunk* LoadEffect(const std::string& path) {
  std::vector<uint8_t> bytes;
  Mix_Chunk* chunk = nullptr;
  std::string fault = ReadContentFile(path, bytes, MaxEffectBytes);
  if (fault.empty() &&
      !(chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)))
    fault = "unreadable";
  if (!fault.empty()) std::fprintf(stderr, "veltra: sound %s: %s\n", path.c_str(), fault.c_str());
  return chunk;
}

void StartAudio() {
  if (AudioOpen || IsHeadless() || !SDL_WasInit(SDL_INIT_AUDIO)) return;
  if (Mix_OpenAudio(MusicRate, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "veltra: no audio output, playing silently: %s\n", Mix_GetError());
    return;
  }
  AudioOpen = true;
  Mix_AllocateChannels(1);  // one effect at a time: a new one cuts the last
  Settings = new_fluid_settings();
  fluid_settings_setnum(Settings, "synth.sample-rate", MusicRate);
  fluid_settings_setnum(Settings, "synth.gain", MusicGain);
  Synth = new_fluid_synth(Settings);
  SetUpChorusControl(Synth);
  // Loading the SoundFont takes a moment; the first frames need not wait for it.
  SoundFontLoader = std::thread([] {
    for (const char* path : SoundFontPaths) {
      if (FileExists(path) && fluid_synth_sfload(Synth, path, 1) != FLUID_FAILED) {
        SoundFontLoaded = true;
        return;
      }
    }
    std::fprintf(stderr, "veltra: no General MIDI SoundFont found, music is silent\n");
  });
  Mix_HookMusic(RenderMusic, nullptr);
}

}  // namespace

void SetUpChorusControl(fluid_synth_t* synth) {
  fluid_mod_t* standard = new_fluid_mod();
  fluid_mod_set_source1(standard, 93, FLUID_MOD_CC | FLUID_MOD_UNIPOLAR | FLUID_MOD_LINEAR | FLUID_MOD_POSITIVE);
  fluid_mod_set_source2(standard, 0, 0);
  fluid_mod_set_dest(standard, GEN_CHORUSSEND);
  fluid_synth_remove_default_mod(synth, standard);
  // The send falls by the whole scale (1000) as the controller goes from 127 down to 0.
  fluid_mod_t* cut = new_fluid_mod();
  fluid_mod_set_source1(cut, 93, FLUID_MOD_CC | FLUID_MOD_UNIPOLAR | FLUID_MOD_LINEAR | FLUID_MOD_NEGATIVE);
  fluid_mod_set_source2(cut, 0, 0);
  fluid_mod_set_dest(cut, GEN_CHORUSSEND);
  fluid_mod_set_amount(cut, -1000);
  fluid_synth_add_default_mod(synth, cut, FLUID_SYNTH_ADD);
  delete_fluid_mod(standard);
  delete_fluid_mod(cut);
}

void LoadSoundEffects() {
  StartAudio();
  if (!AudioOpen) return;
  for (int n = 1; n <= 22; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "s%02d.wav", n);
    if (Mix_Chunk* chunk = LoadEffect(DataFile(name))) EffectChunks[name] = chunk;
  }
}

void AudioPlayWav(const std::string& name) {
  auto found = EffectChunks.find(name);
  if (found != EffectChunks.end()) Mix_PlayChannel(0, found->second, 0);
}

bool MusicOpen(const std::string& path) {
  MusicClose();
  MusicPath = path;
  if (!AudioOpen || !Synth || !FileExists(path)) return false;
  WaitForSoundFont();
  if (!SoundFontLoaded) return false;
  std::lock_guard<std::mutex> hold(MusicLock);
  Player = new_fluid_player(Synth);
  if (fluid_player_add(Player, path.c_str()) != FLUID_OK) {
    delete_fluid_player(Player);
    Player = nullptr;
  }
  return Player != nullptr;
}

void MusicSeek(Long ms) { PendingSeekMs = ms; }

void MusicPlay() {
  if (!Player) return;
  int seekTick = PendingSeekMs > 0 ? MidiTicksAt(MusicPath, PendingSeekMs) : -1;
  PendingSeekMs = 0;
  std::lock_guard<std::mutex> hold(MusicLock);
  PendingSeekTick = seekTick;
  fluid_player_play(Player);
}

// The player reports the end two seconds after the last event (so that notes can ring out); a
// track counts as stopped as soon as its last tick has played.
int MusicTick() {
  std::lock_guard<std::mutex> hold(MusicLock);
  return Player ? fluid_player_get_current_tick(Player) : -1;
}

bool MusicStopped() {
  std::lock_guard<std::mutex> hold(MusicLock);
  if (!Player) return false;
  int total = fluid_player_get_total_ticks(Player);
  return fluid_player_get_status(Player) == FLUID_PLAYER_DONE ||
         (total > 0 && fluid_player_get_current_tick(Player) >= total);
}

void MusicClose() {
  PendingSeekMs = 0;
  std::lock_guard<std::mutex> hold(MusicLock);
  if (!Player) return;
  PendingSeekTick = -1;
  fluid_player_stop(Player);
  delete_fluid_player(Player);
  Player = nullptr;
  fluid_synth_all_sounds_off(Synth, -1);
}

void StopAudio() {
  MusicClose();
  WaitForSoundFont();
  if (!AudioOpen) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : EffectChunks) Mix_FreeChunk(chunk);
  EffectChunks.clear();
  Mix_CloseAudio();
  delete_fluid_synth(Synth);
  delete_fluid_settings(Settings);
  Synth = nullptr;
  Settings = nullptr;
  SoundFontLoaded = false;
  AudioOpen = false;
}

void ResetAudioState() { MusicClose(); }
