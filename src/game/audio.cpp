/*
 * Turns effect numbers into wav files and music numbers into MIDI files, and keeps looping tracks
 * going. SelectMusic closes the current track, looks up the number's file and, unless Options(4)
 * is nonzero or PlayState is 3, opens it, arms the loop and starts it. CheckMidiLoop restarts a
 * track only when looping is armed, a track was started and the back end reports it stopped.
 */
#include "game/audio.h"

#include <cstdio>

#include "game/state.h"
#include "platform/dump.h"
#include "platform/files.h"
#include "platform/event_log.h"
#include "platform/sound.h"

Integer MidiLoopOn;
Integer MidiStarted;

namespace {

struct MusicEntry {
  Integer Number;
  const char* File;
};
// Music numbers and their files; number 20 is b05.mid from 960 ms, played once.
const MusicEntry MusicTable[] = {
    {1, "b01.mid"}, {6, "b01.mid"},  {2, "b02.mid"},  {4, "b02.mid"},  {3, "b05.mid"},  {5, "b05.mid"},
    {7, "b05.mid"}, {8, "b08.mid"},  {9, "b08.mid"},  {10, "b08.mid"}, {11, "b11.mid"}, {13, "b13.mid"},
    {14, "b14.mid"}, {20, "b05.mid"},
};
constexpr Long CreditsStartMs = 960;

// The track open now, for the loop's restart.
std::string MusicFile;

}  // namespace

void PlaySoundFile(const std::string& name) { AudioPlayWav(name); }

void PlaySoundEffect(Integer n) {
  // Option 5 maps every number to 0, which the range check below drops, so all effects go silent.
  if (Options(5) == 1) n = 0;
  if (SoundMute != 0 || n < 1 || n > 22) return;
  char name[16];
  // Two digits with a leading zero: n = 7 gives "s07.wav".
  std::snprintf(name, sizeof name, "s%02d.wav", n);
  LogEvent("sound", "n=" + std::to_string(n));
  PlaySoundFile(name);
}

void CloseMidi() { MusicClose(); }

void OpenMidi(const std::string& file) {
  CloseMidi();
  MusicFile = DataFile(file);
  MusicOpen(MusicFile);
}

void PlayMidi() {
  MidiStarted = -1;
  MusicPlay();
}

void CheckMidiLoop() {
  if (MidiLoopOn != -1 || MidiStarted != -1 || !MusicStopped()) return;
  // Back to the start: a fresh player for the same file.
  LogEvent("music-loop");
  // MusicFile is the full path stored by OpenMidi, so the restart needs no lookup.
  MusicOpen(MusicFile);
  MusicPlay();
}

void SelectMusic(Integer n) {
  CloseMidi();
  const char* file = nullptr;
  for (const MusicEntry& entry : MusicTable)
    if (entry.Number == n) file = entry.File;
  LogEvent("music", "n=" + std::to_string(n) + " file=" + (file ? file : "none"));
  // The lookup is logged first; an early return leaves the music closed by the line above.
  if (Options(4) != 0 || PlayState == 3) return;
  MidiLoopOn = -1;
  if (file) {
    OpenMidi(file);
    if (n == 20) {
      // Number 20 starts 960 ms in, and a loop flag of 0 keeps CheckMidiLoop from replaying it.
      MusicSeek(CreditsStartMs);
      MidiLoopOn = 0;
    }
  }
  PlayMidi();
}

void ResetSoundState() {
  ResetAudioState();
  // Clearing both flags means no restart can fire until a track is selected again.
  MusicFile.clear();
  MidiLoopOn = 0;
  MidiStarted = 0;
}

void DumpSoundState(StateDump& d) {
  d.Field("MidiLoopOn", MidiLoopOn);
  d.Field("MidiStarted", MidiStarted);
}
