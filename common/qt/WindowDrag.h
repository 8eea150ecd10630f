#pragma once

class QWidget;

// Makes `handle` (a frameless window's logo or background) move its window when dragged with
// any mouse button: the window system moves it where it can, otherwise the window follows the
// mouse until the button is released.
void MakeWindowDragHandle(QWidget* handle);
