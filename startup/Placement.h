#pragma once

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
// The window's size and the screen's, in twips.
int WindowWidthTwips(const QWidget* window);
int WindowHeightTwips(const QWidget* window);
int ScreenWidthTwips();
int ScreenHeightTwips();
