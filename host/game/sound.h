// The host's sound player. The stand-in plays nothing: it keeps the name of every effect asked
// for, in order, so tests and scenarios can check what the player would have heard.
#pragma once

#include <string>
#include <vector>

// Plays a short sound effect by file name ("wearEquipment.mp3").
void playEffectMusic(const std::string& name);
// The effects played on the current host so far (empty without a host).
const std::vector<std::string>& effectsPlayed();

// Background music and sound effects on or off (the settings window's choices).
void setBackGroundMusicEnable(bool on);
void setEffectMusicEnable(bool on);
bool isBackGroundMusicEnabled();
bool isEffectMusicEnabled();
