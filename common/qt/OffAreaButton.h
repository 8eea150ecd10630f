#pragma once

class QDialog;
class QPushButton;
class QString;

// A window's focus button (`Foc`, `CmdFoc`): it lies outside the visible area, holds the
// keyboard focus when the window opens and, as the default button, answers Enter. Qt never
// presses a hidden default button, so this one stays shown, only out of sight. Create it before
// the window's other controls so that it comes first in the tab order.
QPushButton* AddOffAreaButton(QDialog* window, const QString& name);
