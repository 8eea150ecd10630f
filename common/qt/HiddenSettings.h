#pragma once

class SettingsStore;

// Reads the settings that stand for words the program compares but never shows, each with
// its default, into the program state: the player name that makes the dictionary load
// report its failures.
void ReadHiddenSettings(const SettingsStore& store);
