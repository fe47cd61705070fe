// The audio back end: WAV effects on one mixer channel (a new one cuts the last) and one MIDI
// track at a time through FluidSynth; silent without a device, a SoundFont or the file.
#pragma once
#include <array>
#include <string>

#include "core/numeric.h"

// Opens the device and loads s01..s22 (nothing when headless or without a device).
void LoadSoundEffects();
void StopAudio();
void AudioPlayWav(const std::string& path);
bool MusicOpen(const std::string& path);
void MusicSeek(Long ms);
void MusicPlay();
bool MusicStopped();
// The player's position in MIDI ticks, -1 without a track.
int MusicTick();
// A time into a MIDI file as its ticks, through the file's tempo map.
int MidiTicksAt(const std::string& path, Long ms);
void MusicClose();

// The music synthesiser's settings, shared with the tools that measure the music as it sounds.
// Gain: the loudest track peaks near -8 dBFS and the loudest effects at -4.5 dBFS, so an effect
// on top of the music does not clip.
extern const std::array<const char*, 3> SoundFontPaths;  // tried in this order
extern const double MusicGain;
constexpr int MusicRate = 44100;
typedef struct _fluid_synth_t fluid_synth_t;
// Makes controller 93 set each voice's chorus: 0 none, 127 the SoundFont preset's own send. The
// standard mapping can only add to a preset's send, and TimGM6mb gives its string ensembles a full
// send of their own, whose swirling stereo all but cancels on a mono speaker.
void SetUpChorusControl(fluid_synth_t* synth);

// Closes the track, as a fresh start has none.
void ResetAudioState();
