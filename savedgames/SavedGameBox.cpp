#include "savedgames/SavedGameBox.h"

#include "common/qt/FormDialog.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/Twips.h"
#include "startup/Placement.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kNoSavedGame = "Vous n'avez aucune partie enregistrée.";
constexpr int kBoxWidth = 360;

} // namespace

FormDialog* NewSavedGameBox(QWidget* board, const QString& objectName, const QString& caption) {
    auto* window = new FormDialog(board, Qt::Dialog | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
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
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);
    list->setMinimumSize(260, 224);
    return list;
}

QLabel* NewPlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void FillSavedGameList(QListWidget* list, QLabel* heading, const QString& headingText,
                       const std::vector<std::string>& names) {
    list->clear();
    for (const std::string& name : names)
        list->addItem(QString::fromStdString(name));
    list->setEnabled(!names.empty());
    heading->setText(names.empty() ? QString::fromUtf8(kNoSavedGame) : headingText);
}

int ChosenRow(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->row(chosen.front());
}

void RunSavedGameBox(QDialog& box) {
    box.adjustSize();
    box.setFixedSize(box.size());
    MoveTwips(&box, CentredTwips(ScreenWidthTwips(), WindowWidthTwips(&box)),
              CentredTwips(ScreenHeightTwips(), WindowHeightTwips(&box)));
    RunModal(box);
}

void LayOutSavedGameBox(QWidget* window, QFrame* frame, QPushButton* action, QPushButton* cancel) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {action, cancel}) {
        button->setMinimumWidth(110);
        buttons->addWidget(button);
    }
    auto* all = new QVBoxLayout(window);
    all->setContentsMargins(12, 12, 12, 12);
    all->setSpacing(12);
    all->addWidget(frame);
    all->addLayout(buttons);
}
