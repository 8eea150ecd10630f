#pragma once

#include <QString>
#include <string>
#include <vector>

class FormDialog;
class QDialog;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// What the three saved-game boxes share: their window, look, list and placement.

// A box's top-level widget over `board`, titled `caption`, with its frame `Fra1`.
FormDialog* NewSavedGameBox(QWidget* board, const QString& objectName, const QString& caption);
QFrame* NewBoxFrame(QWidget* window);
// The list of saved games, one name chosen at a time.
QListWidget* NewSavedGameList(QWidget* parent);
// Lays the box out: its frame, then its buttons (`action`, then `cancel`) at the bottom right.
void LayOutSavedGameBox(QWidget* window, QFrame* frame, QPushButton* action, QPushButton* cancel);
// A label that shows its text as it is, never as markup.
QLabel* NewPlainLabel(const QString& text, QWidget* parent);

// Lists `names` in `list`. With none, `heading` (the label above the list) says so and the
// list is disabled; otherwise the list is enabled and `heading` keeps `headingText`.
void FillSavedGameList(QListWidget* list, QLabel* heading, const QString& headingText,
                       const std::vector<std::string>& names);
// The row chosen in `list`, -1 when none.
int ChosenRow(const QListWidget* list);

// Fixes the box at its natural size, centres it on the screen and shows it modally; returns
// once it is closed.
void RunSavedGameBox(QDialog& box);
