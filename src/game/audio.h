// The game's sound rules: effects by number under the mute and the options, and the music table
// with its loop and the credits' late start. The platform's sound back end plays what they choose.
#pragma once
#include <string>

#include "core/numeric.h"

class StateDump;

extern Integer MidiLoopOn;   // -1: restart the track when it ends
extern Integer MidiStarted;  // -1 once a track was started

void PlaySoundEffect(Integer n);
void PlaySoundFile(const std::string& name);
void SelectMusic(Integer n);
void OpenMidi(const std::string& file);
void PlayMidi();
void CloseMidi();
// The one-second timer's check: a looping track that has stopped starts again from the beginning.
void CheckMidiLoop();

void ResetSoundState();
void DumpSoundState(StateDump& dump);
