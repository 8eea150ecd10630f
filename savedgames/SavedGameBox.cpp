/*
 * Builds and runs the modal boxes that pick a saved game. NewSavedGameChoice assembles the window,
 * the framed heading and list, and the two buttons through the smaller builders here, then wires
 * their signals to the caller's handlers. ListSavedGames reloads the names from the index and
 * fills the list; with no names, the list is disabled and the heading shows a notice. The style
 * sheet picks widgets by object name, so the names the builders set must match its selectors.
 * RunSavedGameBox freezes the laid-out size, centres the box and blocks until it closes.
 */
#include "savedgames/SavedGameBox.h"

#include "common/qt/FormDialog.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/Twips.h"
#include "savedgames/SaveNameTables.h"
#include "savedgames/SavedGameIndex.h"
#include "startup/Placement.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shown in place of the heading when the index yields no names.
const char* const kNoSavedGame = "Vous n'avez aucune partie enregistrée.";
constexpr int kBoxWidth = 360;

} // namespace

FormDialog* NewSavedGameBox(QWidget* board, const QString& objectName, const QString& caption) {
    // CustomizeWindowHint drops the platform's default title-bar buttons, leaving only the title
    // and the close button.
    auto* window = new FormDialog(board, Qt::Dialog | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The object name also fills the "#%1" selector below, so the beige background applies to this
    // window alone.
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    // The three boxes are as wide as each other, whatever their texts.
    window->setMinimumWidth(kBoxWidth);
    // Scoped by name, so that the message boxes shown over a box keep the platform's look.
    window->setStyleSheet(QStringLiteral("#%1 { background: #efe6cf; }"
                                         "#Fra1 { background: #fffaec; border: 1px solid #b9a47a;"
                                         " border-radius: 5px; }"
                                         "#Fra1 QLabel { color: #2f2412; }"
                                         "#Heading { font-weight: bold; color: #1d3557; }"
                                         "#Hint { color: #6b5a3a; }"
                                         "#List1 { background: #ffffff; border: 1px solid "
                                         "#b9a47a; border-radius: 3px; }"
                                         "#List1::item { height: 22px; }"
                                         "#List1::item:selected { background: #1d3557;"
                                         " color: #ffffff; }"
                                         "#List1:disabled { background: #f4efe2; }"
                                         "#LblCle { background: #ffffff; border: 1px solid "
                                         "#b9a47a; border-radius: 3px; padding: 3px 6px;"
                                         " font-weight: bold; }")
                              .arg(objectName));
    return window;
}

QFrame* NewBoxFrame(QWidget* window) {
    auto* frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("Fra1"));
    return frame;
}

QListWidget* NewSavedGameList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("List1"));
    // ChosenRow relies on at most one item being selected at a time.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the same height, so the view can size rows without measuring each one.
    list->setUniformItemSizes(true);
    list->setMinimumSize(260, 224);
    return list;
}

QLabel* NewPlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The heading is shown literally, whatever characters the caller's text holds.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void FillSavedGameList(QListWidget* list, QLabel* heading, const QString& headingText,
                       const std::vector<std::string>& names) {
    // Cleared first, so listing again after a change does not append duplicates.
    list->clear();
    for (const std::string& name : names)
        list->addItem(QString::fromStdString(name));
    // An empty list is disabled, so it cannot be clicked or selected.
    list->setEnabled(!names.empty());
    heading->setText(names.empty() ? QString::fromUtf8(kNoSavedGame) : headingText);
}

std::vector<std::string> ListSavedGames(QListWidget* list, QLabel* heading,
                                        const QString& headingText) {
    // LoadSavedGameNames refreshes the stored names before SortedSaveNames reads them; the other
    // order would list the names of the previous load.
    LoadSavedGameNames();
    std::vector<std::string> names = SortedSaveNames();
    FillSavedGameList(list, heading, headingText, names);
    return names;
}

int ChosenRow(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    // The selected item's index in the list; choosing the third name gives 2.
    return chosen.isEmpty() ? -1 : list->row(chosen.front());
}

void RunSavedGameBox(QDialog& box) {
    // The size comes from the layout first and is then frozen, so the box cannot be resized and is
    // centred at the size it keeps.
    box.adjustSize();
    box.setFixedSize(box.size());
    PlaceCentred(&box);
    RunModal(box);
}

void LayOutSavedGameBox(QWidget* window, QFrame* frame, QPushButton* action, QPushButton* cancel) {
    auto* buttons = new QHBoxLayout;
    // The stretch comes before the buttons, pushing them to the right edge.
    buttons->addStretch(1);
    for (QPushButton* button : {action, cancel}) {
        button->setMinimumWidth(110);
        buttons->addWidget(button);
    }
    // Passing the window installs this layout on it.
    auto* all = new QVBoxLayout(window);
    all->setContentsMargins(12, 12, 12, 12);
    all->setSpacing(12);
    all->addWidget(frame);
    all->addLayout(buttons);
}

SavedGameChoice NewSavedGameChoice(QWidget* board, const QString& objectName,
                                   const QString& caption, const QString& heading,
                                   const QString& action, SavedGameChoiceHandlers on) {
    // Value-initialised, so every pointer starts null.
    SavedGameChoice box{};
    box.window = NewSavedGameBox(board, objectName, caption);
    // Escape and the title-bar close both end up in the same cancel handler as "Annuler".
    box.window->onEscape = on.cancel;
    box.window->onClose = on.cancel;
    // The focus rests here; Enter goes to the action, which acts only on a chosen game.
    box.Foc = AddOffAreaButton(box.window, QStringLiteral("Foc"));
    // Neither flag is set on Foc, so Enter reaches the default action button even while Foc holds
    // the focus.
    box.Foc->setDefault(false);
    box.Foc->setAutoDefault(false);
    box.Fra1 = NewBoxFrame(box.window);
    box.Lbl0 = NewPlainLabel(heading, box.Fra1);
    box.Lbl0->setObjectName(QStringLiteral("Heading"));
    box.List1 = NewSavedGameList(box.Fra1);
    box.action = new QPushButton(action, box.window);
    // Starts disabled; only the handlers can enable it once a row is chosen.
    box.action->setEnabled(false);
    box.action->setDefault(true);
    box.CmdAnnule = new QPushButton(QStringLiteral("Annuler"), box.window);

    box.inside = new QVBoxLayout(box.Fra1);
    box.inside->setContentsMargins(14, 12, 14, 12);
    box.inside->setSpacing(8);
    box.inside->addWidget(box.Lbl0);
    // Stretch factor 1 gives the list any extra height in the frame.
    box.inside->addWidget(box.List1, 1);
    LayOutSavedGameBox(box.window, box.Fra1, box.action, box.CmdAnnule);

    // With the window as the context object, these connections end when the window is destroyed.
    QObject::connect(box.List1, &QListWidget::itemSelectionChanged, box.window, on.List1_Click);
    QObject::connect(box.List1, &QListWidget::itemDoubleClicked, box.window, on.List1_DblClick);
    QObject::connect(box.action, &QPushButton::clicked, box.window, on.action);
    QObject::connect(box.CmdAnnule, &QPushButton::clicked, box.window, on.cancel);
    QObject::connect(box.Foc, &QPushButton::clicked, box.window, on.cancel);
    return box;
}
