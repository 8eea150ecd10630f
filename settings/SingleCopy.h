#pragma once

#include <QString>

// One copy of the game at a time per settings file: a second copy would write the file from
// its own view of it, and the two would undo each other's saves and scores.

// Takes the settings folder of `settingsFile` for this copy until it ends (EndProgram gives it
// back); false when the game must end: another copy runs here (the player is told so), or the
// player chose not to open the game while another machine's lock is there. A lock that no live
// copy holds is taken over; one that this user may not write or even read (another user's) is
// made anew where the folder lets this user remove it. Where no lock can work (a folder where
// none can be made, a disk without file locks, another user's lock that this user may neither
// read nor remove) the game runs without one: true. Once taken, what an earlier copy killed while
// writing left there is removed.
bool TakeSettingsFolder(const QString& settingsFile);
// Gives it back.
void ReleaseSettingsFolder();

// What a second copy says before it ends.
inline constexpr const char* kAlreadyOpenText =
    "Tavelune est déjà ouvert : une seule partie à la fois peut utiliser vos réglages, vos "
    "meilleurs scores et vos parties enregistrées.";
