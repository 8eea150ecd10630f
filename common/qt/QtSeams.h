#pragma once

// Connects the core's seams to Qt: message boxes, embedded resources, timers, sounds, letting
// events run and the end of the program. Needs the QApplication.
void InstallQtSeams();
