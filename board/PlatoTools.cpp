// The board window's tools frame, for testing: preset bags and jokers for the first draw, the
// dictionary's size, the computer's rack, a test score, the tile check and the window's state.
#include "board/FrmPlato.h"
#include "board/PlatoWidgets.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/qt/Clipboard.h"
#include "game/TileCheck.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// The frame has two sizes. Unfolded, it sits at 16, 16 with all its controls; folded, it shrinks
// to a 24 × 15 corner that just holds the 21 × 15 fold button at its top left. CmdCacher_Click
// tells the two apart by size alone.
const QRect kUnfolded(16, 16, 249, 165);
const QRect kFolded(0, 0, 24, 15);

// A radio button across its group box, 15 pixels tall, that takes no keyboard focus; callers stack
// these 15 pixels apart from y = 15.
QRadioButton* Option(QWidget* frame, int y, const char* caption) {
    auto* option = new QRadioButton(QString::fromUtf8(caption), frame);
    option->setGeometry(4, y, frame->width() - 5, 15);
    option->setFocusPolicy(Qt::NoFocus);
    return option;
}

// A button 18 pixels tall with a UTF-8 caption.
QPushButton* SmallButton(QWidget* frame, int x, int y, int w, const char* caption) {
    QPushButton* button = Button(frame, x, y, w, 18);
    button->setText(QString::fromUtf8(caption));
    return button;
}

// Lets the frame be moved within its window by dragging it with the mouse.
class FrameDrag : public QObject {
public:
    // The filter is parented to the frame, so it is deleted with it, and it watches only the
    // frame's own events.
    explicit FrameDrag(QWidget* frame) : QObject(frame), frame_(frame) {
        frame->installEventFilter(this);
    }

protected:
    // A press records where in the frame it fell, and each move then places the frame so that
    // point stays under the cursor. Both events are consumed so the group box does nothing else
    // with them; all other events pass on.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            grab_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            return true;
        case QEvent::MouseMove: {
            const QWidget* window = frame_->parentWidget();
            QPoint to =
                frame_->mapToParent(static_cast<QMouseEvent*>(event)->position().toPoint()) - grab_;
            // The clamp keeps the whole frame inside the window: in a 1036-pixel-wide window, a
            // 249-pixel frame can go from x 0 to 787. The max with 0 stops the upper bound from
            // falling below the lower one when the window is smaller than the frame.
            to.setX(std::clamp(to.x(), 0, std::max(0, window->width() - frame_->width())));
            to.setY(std::clamp(to.y(), 0, std::max(0, window->height() - frame_->height())));
            frame_->move(to);
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget* frame_;
    QPoint grab_;
};

} // namespace

void FrmPlato::BuildToolsFrame(QWidget* window, FrmPlatoControls& ui) {
    auto* frame = new QGroupBox(
        QStringLiteral("              Outils (cliquez pour déplacer)                 "), window);
    frame->setObjectName(QStringLiteral("FraTools"));
    frame->setStyleSheet(QStringLiteral(
        "#FraTools { background: #f4f1e4; border: 1px solid #8a7a50; margin-top: 0px; "
        "padding-top: 16px; font-size: 7pt; } "
        "#FraTools::title { subcontrol-origin: padding; subcontrol-position: top left; } "
        "#FraTools * { font-size: 7pt; }"));
    frame->setGeometry(kUnfolded);
    // The frame starts hidden; LoadToolsFrame decides whether it shows.
    frame->hide();
    new FrameDrag(frame);
    ui.FraTools = frame;
    ui.CmdCacher = SmallButton(frame, 0, 0, 21, "V");
    // The button is cut to 15 pixels high so it fits inside the folded frame.
    ui.CmdCacher->resize(21, 15);

    auto* bags = new QGroupBox(QStringLiteral("Pioche au départ"), frame);
    bags->setGeometry(4, 17, 122, 78);
    auto* bagGroup = new QButtonGroup(frame);
    const char* const kBags[] = {"Normal (102 jetons)", "Courte et facile", "Courte et difficile",
                                 "Carrelix au 1er tir."};
    for (int i = 0; i < 4; ++i) {
        ui.OptPioche[i] = Option(bags, 15 + 15 * i, kBags[i]);
        // The bag ids are 0 to 3, the values RenderToolsFrame compares with d.OptPioche.
        bagGroup->addButton(ui.OptPioche[i], i);
    }
    QObject::connect(bagGroup, &QButtonGroup::idClicked, window,
                     [this](int id) { OptPioche_Click(id); });

    auto* jokers = new QGroupBox(QStringLiteral("Jokers au 1er tirage"), frame);
    jokers->setGeometry(129, 17, 116, 62);
    auto* jokerGroup = new QButtonGroup(frame);
    const char* const kJokers[] = {"Normal (aléatoire)", "Un au démarrage", "Deux au démarrage"};
    for (int i = 0; i < 3; ++i) {
        ui.OptJok[i] = Option(jokers, 15 + 15 * i, kJokers[i]);
        // The joker ids are 1 to 3, one more than the position. They match d.OptJok == i + 1 in
        // RenderToolsFrame and are what OptJok_Click receives.
        jokerGroup->addButton(ui.OptJok[i], i + 1);
    }
    QObject::connect(jokerGroup, &QButtonGroup::idClicked, window,
                     [this](int id) { OptJok_Click(id); });

    ui.LblLettresUC = Label(frame, 131, 81, 114, 13, 0, true);
    ui.LblLettresUC->setToolTip(QStringLiteral("Le chevalet de l'ordinateur"));
    Label(frame, 6, 97, 78, 13)->setText(QStringLiteral("Nombre de mots"));
    ui.LblNbMot = Label(frame, 84, 97, 60, 13, 0, true);
    Label(frame, 150, 97, 30, 13)->setText(QStringLiteral("Libre"));
    ui.LblInfo1 = Label(frame, 180, 97, 65, 13);
    Label(frame, 6, 110, 78, 13)->setText(QStringLiteral("Le dernier mot"));
    ui.LblMot = Label(frame, 84, 110, 161, 13, 0, true);

    ui.Command1 = SmallButton(frame, 4, 124, 150, "Créer un score manuellement");
    ui.CmdControle = SmallButton(frame, 158, 124, 87, "Controle");
    ui.CmdMax = SmallButton(frame, 4, 144, 75, "WState2");
    ui.CmdMin = SmallButton(frame, 83, 144, 75, "WState0");

    QObject::connect(ui.CmdCacher, &QPushButton::clicked, window, [this] { CmdCacher_Click(); });
    QObject::connect(ui.Command1, &QPushButton::clicked, window, [this] { Command1_Click(); });
    QObject::connect(ui.CmdControle, &QPushButton::clicked, window,
                     [this] { CmdControle_Click(); });
    QObject::connect(ui.CmdMax, &QPushButton::clicked, window, [this] { CmdMax_Click(); });
    QObject::connect(ui.CmdMin, &QPushButton::clicked, window, [this] { CmdMin_Click(); });
}

void FrmPlato::LoadToolsFrame() {
    const ProgramState& s = State();
    // Each load starts the frame unfolded, whatever size it had before, and raise keeps it above
    // the window's other widgets.
    ui_->FraTools->setGeometry(kUnfolded);
    ui_->FraTools->setVisible(s.IsAccessWord(s.Sesame));
    ui_->FraTools->raise();
    ui_->LblNbMot->setText(QString::number(s.NbMots + 1));
    ui_->LblMot->setText(QString::fromStdString(s.DernierMot));
}

void FrmPlato::RenderToolsFrame() {
    const BoardDisplay& d = game_.Display();
    // No bag option stays selected once the preset first draw has been taken.
    QButtonGroup* bags = ui_->OptPioche[0]->group();
    // An exclusive group will not let its checked button be cleared. Exclusivity is lifted so that
    // all four can be unchecked when d.OptPioche matches none, then restored.
    bags->setExclusive(false);
    for (int i = 0; i < 4; ++i)
        ui_->OptPioche[i]->setChecked(d.OptPioche == i);
    bags->setExclusive(true);
    for (int i = 0; i < 3; ++i)
        ui_->OptJok[i]->setChecked(d.OptJok == i + 1);
}

void FrmPlato::CmdCacher_Click() {
    ui_->Foc->setFocus();
    // From the frame as it stands: the window may have come back with it unfolded.
    const bool folded = ui_->FraTools->size() == kFolded.size();
    // OutilsOuverts becomes true when this click unfolds the frame and false when it folds it.
    OutilsOuverts = !folded;
    ui_->FraTools->setGeometry(folded ? kUnfolded : kFolded);
}

void FrmPlato::OptPioche_Click(int index) {
    game_.OptPioche_Click(index);
}

void FrmPlato::OptJok_Click(int index) {
    game_.OptJok_Click(index);
}

void FrmPlato::CmdMax_Click() {
    // A test button for the window's state: maximised here, back to normal in CmdMin_Click.
    Widget()->showMaximized();
}

void FrmPlato::CmdMin_Click() {
    Widget()->showNormal();
}

void FrmPlato::Command1_Click() {
    // The test score runs through Play rather than calling the game directly.
    Play([this] { game_.Command1_Click(); });
}

void FrmPlato::CmdControle_Click() {
    ui_->Foc->setFocus();
    // The check's report goes two ways: its clipboard text to the clipboard and its message to a
    // box titled with the game's title.
    const TileCheckReport report = game_.TileCheck(State().SautLigne);
    SetClipboardText(report.clipboard);
    MsgBox(report.message, kBoxOk, State().TitreJeu);
}
