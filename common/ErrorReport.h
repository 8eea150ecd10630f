#pragma once

#include "common/Failure.h"

#include <string>

// The internal error report: "Erreur interne " + the procedure's number + " - " + the
// failure code, a line break and the description, in a box titled with the game's name.
// Report 101 ends the program.

// The text of report `number` for `failure` (101 has a fixed text of its own).
std::string InternalErrorText(int number, const Failure& failure);
// The box code of report `number`.
int InternalErrorBoxCode(int number);

// Composes the report in `State().Message`, shows it, stores the answer in `State().Reponse`
// and ends the program for 101. A write refused by a store that keeps nothing
// (`SettingsNotKept`) is not reported: the player was told so once, at the start.
void ReportInternalError(int number, const Failure& failure);
// The search stack's fatal report, which names no failure.
[[noreturn]] void ReportStackFailure();
