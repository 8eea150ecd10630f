#pragma once

#include <functional>

class QDialog;

// Shows a dialog modally and returns once it is closed. The program runs the dialog's own event
// loop, in which the windows' timers keep firing; tests install a runner that acts on the open
// dialog (types, clicks, moves virtual time) until it closes, so that none waits on a real loop.
void RunModal(QDialog& dialog);
// Replaces how dialogs run (tests); an empty runner restores the event loop. Returns the runner
// it replaces, for one that stands in for another a while.
std::function<void(QDialog&)> SetModalRunner(std::function<void(QDialog&)> runner);
