#pragma once

#include "common/qt/FormWindow.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class FormDialog;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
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
// Reads the saved games from the index and lists them sorted, as FillSavedGameList does;
// returns the names in list order.
std::vector<std::string> ListSavedGames(QListWidget* list, QLabel* heading,
                                        const QString& headingText);

// The open and delete boxes, which pick one saved game from the list: a focus button, the
// frame with the list under its heading, the box's action and "Annuler".
struct SavedGameChoice {
    FormDialog* window;
    QPushButton* Foc;
    QFrame* Fra1;
    QLabel* Lbl0;
    QListWidget* List1;
    // The frame's layout, for what a box shows under the list.
    QVBoxLayout* inside;
    // Disabled until a game is chosen.
    QPushButton* action;
    QPushButton* CmdAnnule;
};
struct SavedGameChoiceHandlers {
    std::function<void()> List1_Click;
    std::function<void()> List1_DblClick;
    std::function<void()> action;
    // "Annuler", and `Foc`, Escape and the window's close, which act as it does.
    std::function<void()> cancel;
};
SavedGameChoice NewSavedGameChoice(QWidget* board, const QString& objectName,
                                   const QString& caption, const QString& heading,
                                   const QString& action, SavedGameChoiceHandlers on);
// The row chosen in `list`, -1 when none.
int ChosenRow(const QListWidget* list);

// Fixes the box at its natural size, centres it on the screen and shows it modally; returns
// once it is closed.
void RunSavedGameBox(QDialog& box);

// A saved-game box: a modal window over the board window, listing the saved games.
template <class ControlSet> class SavedGameBoxForm : public FormWith<ControlSet> {
public:
    // Shows the box over `board` and returns once it is closed.
    void ShowModal(QWidget* board) {
        board_ = board;
        this->Load();
        RunSavedGameBox(*static_cast<QDialog*>(this->Widget()));
    }

protected:
    QPointer<QWidget> board_;
    // The listed names, in list order.
    std::vector<std::string> names_;
};
