#pragma once

class QPoint;
class QWidget;

// Where the start-up windows stand on the screen, in twips.

// Centred: (screen − window) / 2.
int CentredTwips(int screenTwips, int windowTwips);
// A third of the way down less `raiseTwips`; a top above the screen becomes 120 twips.
int UpperThirdTopTwips(int screenTwips, int windowTwips, int raiseTwips);

// Moves a top-level window, centred across, its top at `topTwips`.
void PlaceAcrossCentre(QWidget* window, int topTwips);
// Moves a top-level window to the centre of the screen.
void PlaceCentred(QWidget* window);
// Moves a top-level window to `at` (its frame's top left, in pixels), or the nearest place where
// it lies, frame included, inside the screen's free area (panels left out) when it fits there.
// The start-up windows and the dialogs are placed through it.
void MoveInside(QWidget* window, QPoint at);
// The window's size and the screen's, in twips.
int WindowWidthTwips(const QWidget* window);
int WindowHeightTwips(const QWidget* window);
int ScreenWidthTwips();
int ScreenHeightTwips();
