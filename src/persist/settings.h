// The game's own small settings file, settings.ini in the save folder beside score.dat and data.dat
// (data.dat keeps its fixed layout of the game's options): one "key=value" a line, whole numbers
// as values.
#pragma once
#include <string>

#include "core/numeric.h"

// Reads settings.ini; a missing file reads as an empty one. Lines that are not "key=value" are
// dropped; keys this game does not use are kept and written back as they were.
void LoadSettings();
// Writes settings.ini in one piece (a temporary renamed over the old file).
void SaveSettings();
// The whole number under `key`, or `fallback` when there is none or its value is not one.
Long SettingInt(const std::string& key, Long fallback);
void SetSettingInt(const std::string& key, Long value);

void ResetSettingsState();
