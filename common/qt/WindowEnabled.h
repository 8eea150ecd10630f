#pragma once

class QWidget;

// "The window is disabled" as the game means it: the window takes no mouse or key input and
// cannot be closed by the window system, while the dialogs it owns stay usable (disabling a
// top-level widget in Qt would disable them too, and an about box could no longer be closed).
// Its controls keep their look and their own enabled states.
void SetWindowEnabled(QWidget* window, bool enabled);
bool WindowEnabled(const QWidget* window);
