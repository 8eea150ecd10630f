#pragma once

#include "common/qt/ScreenSize.h"

// Where the board window's parts stand, in pixels of its client area. The design layout fits
// screens from 1280 × 800; the compact one, with board squares of 44 pixels instead of 46 and a
// tighter column, fits a 1024 × 768 screen with its panels and the window's frame.
struct PlatoLayout {
    int clientWidth;
    int clientHeight;
    int boardLeft;
    int boardTop;
    int square; // a board square's pitch and a tile's side
    // The right-hand column beside the board, 325 pixels wide; the tops of its rows.
    int column;
    int names; // the player's name and score; the computer's lie one name lower
    int nameStep;
    int clocks; // the draw number and the two clocks
    int rackTop;
    int points;
    int buttons; // the three rows of turn buttons
    int buttonHeight;
    int buttonStep;
    int status;
    int statusHeight;
    int hintButtons;
    int tabs;
    int tabHeight;
    int page;
    int pageHeight;
    int definition;
    int definitionHeight;
    int lettersCaption;
    int letters;
    int lettersWidth;
    int bottom; // the game and window buttons
    // The about, help and site buttons, and whether the version shows under the board.
    int infoLeft;
    int infoTop;
    bool versionShown;

    static constexpr int kColumnWidth = 325;
    static constexpr int kSquares = 15;
    static constexpr int kPlaces = 7;

    constexpr int BoardSide() const { return kSquares * square + 1; }
    constexpr int RackWidth() const { return kPlaces * square + 3; }
    constexpr int RackHeight() const { return square + 6; }
};

inline constexpr PlatoLayout kDesignLayout{.clientWidth = 1036,
                                           .clientHeight = 735,
                                           .boardLeft = 6,
                                           .boardTop = 6,
                                           .square = 46,
                                           .column = 706,
                                           .names = 8,
                                           .nameStep = 28,
                                           .clocks = 72,
                                           .rackTop = 118,
                                           .points = 176,
                                           .buttons = 204,
                                           .buttonHeight = 30,
                                           .buttonStep = 34,
                                           .status = 306,
                                           .statusHeight = 66,
                                           .hintButtons = 378,
                                           .tabs = 412,
                                           .tabHeight = 24,
                                           .page = 438,
                                           .pageHeight = 142,
                                           .definition = 583,
                                           .definitionHeight = 52,
                                           .lettersCaption = 638,
                                           .letters = 656,
                                           .lettersWidth = 325,
                                           .bottom = 698,
                                           .infoLeft = 6 + 15 * 46 + 1 - 3 * 31,
                                           .infoTop = 698,
                                           .versionShown = true};

inline constexpr PlatoLayout kCompactLayout{.clientWidth = 1002,
                                            .clientHeight = 669,
                                            .boardLeft = 4,
                                            .boardTop = 4,
                                            .square = 44,
                                            .column = 673,
                                            .names = 4,
                                            .nameStep = 26,
                                            .clocks = 58,
                                            .rackTop = 95,
                                            .points = 147,
                                            .buttons = 173,
                                            .buttonHeight = 28,
                                            .buttonStep = 30,
                                            .status = 263,
                                            .statusHeight = 56,
                                            .hintButtons = 322,
                                            .tabs = 353,
                                            .tabHeight = 22,
                                            .page = 377,
                                            .pageHeight = 138,
                                            .definition = 517,
                                            .definitionHeight = 50,
                                            .lettersCaption = 570,
                                            .letters = 588,
                                            .lettersWidth = 228,
                                            .bottom = 634,
                                            .infoLeft = 673 + 232,
                                            .infoTop = 590,
                                            .versionShown = false};

// The layout for a screen: the design one when it fits the screen's free area (its panels left
// out) with a window frame around it, the compact one otherwise.
const PlatoLayout& LayoutFor(const ScreenMeasure& screen);
// The factor by which the whole program is drawn smaller than the desktop's scale (`desktop`, as
// measured before any such factor) for the board window to fit: 1 where a layout fits as it is,
// and on a screen that the start-up check refuses (the board window never opens there);
// otherwise the largest at which the compact layout fits, its frame around it.
qreal ProgramFitFor(const ScreenMeasure& desktop);
