/*
 * Builds and runs the board's modal message box, which shows either one message or a suggestion
 * (word, position, points) with its definition. Both public calls hand Open a fill step that sets
 * the texts and visibility of the controls. Open stores the board and the clock reader, loads the
 * form, runs the fill, sizes the window to its contents at a fixed width, places it and runs it
 * modally. Every way out (the "Fermer" button, the off-area button, Escape, the window's close and
 * the clock watch) goes through Unload, and FormUnload stops the watch.
 */
#include "board/FrmBoiteD.h"

#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/PlainText.h"
#include "common/qt/Twips.h"
#include "startup/Placement.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box's fixed width in pixels; the height is whatever the filled contents need at this width.
constexpr int kWidth = 440;
// The clock is read ten times a second, so a timed box closes within a tenth of a second of the
// time running out.
constexpr int kWatchMs = 100;

// Words and definitions are shown as they are, never read as markup.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// The fill captures `text` by reference and runs inside Open, while `text` is still alive.
void FrmBoiteD::ShowMessage(QWidget* board, const std::string& text, bool timed,
                            std::function<std::int64_t()> secondsLeft) {
    Open(
        board, [&] { ui_->LblMsg->setText(ShownText(text)); }, timed, std::move(secondsLeft));
}

void FrmBoiteD::ShowSuggestion(QWidget* board, const std::string& word, const std::string& position,
                               const std::string& points, const std::string& definition, bool timed,
                               std::function<std::int64_t()> secondsLeft) {
    // Swaps the single message for the suggestion frame and shows all six grid labels, which
    // BuildControls left hidden.
    const auto fill = [&] {
        ui_->LblMsg->hide();
        ui_->Sha1->show();
        for (QLabel* label : ui_->Lbl)
            label->show();
        // A word without a definition takes no empty line.
        ui_->LblDef->setVisible(!definition.empty());
        // Only the odd labels take new text; the headings 0, 2 and 4 keep the texts BuildControls
        // gave them.
        ui_->Lbl[1]->setText(ShownText(word));
        ui_->Lbl[3]->setText(ShownText(position));
        ui_->Lbl[5]->setText(ShownText(points));
        // Set even when the label stays hidden, so the label never keeps an earlier definition.
        ui_->LblDef->setText(ShownText(definition));
    };
    Open(board, fill, timed, std::move(secondsLeft));
}

void FrmBoiteD::Open(QWidget* board, const std::function<void()>& fill, bool timed,
                     std::function<std::int64_t()> secondsLeft) {
    // Stored before Load, because BuildControls makes the dialog as a child of `board_`.
    board_ = board;
    // Kept for Timer_Timer, which reads it on every tick while the box is open.
    secondsLeft_ = std::move(secondsLeft);
    Load();
    // The fill writes to the controls, so it runs after Load, which must have made them.
    fill();
    QWidget* window = Widget();
    // The height the contents take at the box's width: a long definition makes it taller.
    window->ensurePolished();
    window->setFixedSize(kWidth, window->heightForWidth(kWidth));
    // Centred across, a quarter of the way down.
    PlaceAcrossCentre(window, (ScreenHeightTwips() - WindowHeightTwips(window)) / 4);
    // The clock of an untimed game never runs out.
    if (timed) timer_->Start(kWatchMs);
    // Widget() is the FormDialog that BuildControls made; RunModal returns once Unload has closed
    // it.
    RunModal(*static_cast<QDialog*>(window));
}

QWidget* FrmBoiteD::BuildControls() {
    // Parented to the board window so that it opens over it; the flags keep only a title bar and a
    // close button.
    auto* window = new FormDialog(board_, Qt::Dialog | Qt::CustomizeWindowHint |
                                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QString::fromStdString(State().TitreJeu));
    window->setObjectName(QStringLiteral("FrmBoiteD"));
    // Scoped by name: the controls' own looks stay the platform's.
    window->setStyleSheet(QStringLiteral(
        "#FrmBoiteD { background: #efe6cf; }"
        "#Fra { background: #fffaec; border: 1px solid #b9a47a; border-radius: 5px; }"
        "#Fra QLabel { color: #2f2412; }"
        "#LblMsg { color: #1d3557; }"
        "#Sha1 { background: #ffffff; border: 1px solid #8a6d3b; border-radius: 3px; }"
        "#Sha1 QLabel { border: none; background: transparent; }"));
    // Escape and the window's close end the box just as "Fermer" does.
    window->onEscape = [this] { CmdQ_Click(); };
    window->onClose = [this] { CmdQ_Click(); };

    auto ui = std::make_unique<Controls>();
    // Connected below to close the box like "Fermer", so the key that activates it closes the box
    // too.
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    ui->Fra = new QFrame(window);
    ui->Fra->setObjectName(QStringLiteral("Fra"));
    // A design text; ShowMessage replaces it with the real message.
    ui->LblMsg = PlainLabel(QStringLiteral("L' ordinateur  passe  son  tour."), ui->Fra);
    ui->LblMsg->setObjectName(QStringLiteral("LblMsg"));
    ui->LblMsg->setAlignment(Qt::AlignCenter);
    ui->LblMsg->setWordWrap(true);
    ui->LblMsg->setMinimumHeight(48);
    QFont message = ui->LblMsg->font();
    message.setPointSize(11);
    message.setBold(true);
    ui->LblMsg->setFont(message);

    ui->Sha1 = new QFrame(ui->Fra);
    ui->Sha1->setObjectName(QStringLiteral("Sha1"));
    ui->Sha1->hide();
    // Headings sit at the even indices and values at the odd ones; ShowSuggestion replaces the
    // values.
    const char* designTexts[] = {
        "Meilleure suggestion: ", "MOT", "Position: ", "H8 horizontal", "Points: ", "0"};
    auto* suggestion = new QGridLayout(ui->Sha1);
    suggestion->setContentsMargins(12, 10, 12, 10);
    suggestion->setHorizontalSpacing(6);
    suggestion->setVerticalSpacing(6);
    // Only the value column stretches, so the headings keep their natural width.
    suggestion->setColumnStretch(1, 1);
    // Each label goes to row i / 2 and column i % 2: label 3, for example, is row 1, column 1, the
    // position beside its heading.
    for (int i = 0; i < 6; ++i) {
        QLabel* label = PlainLabel(QString::fromUtf8(designTexts[i]), ui->Sha1);
        label->setObjectName(QStringLiteral("Lbl%1").arg(i));
        if (i % 2 == 1) {
            QFont value = label->font();
            value.setBold(true);
            // The word itself is shown 3 points larger than the other values.
            if (i == 1) value.setPointSize(value.pointSize() + 3);
            label->setFont(value);
            // Values can be selected with the mouse and copied.
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        label->hide();
        suggestion->addWidget(label, i / 2, i % 2, Qt::AlignLeft | Qt::AlignVCenter);
        ui->Lbl[i] = label;
    }
    ui->LblDef = PlainLabel(QStringLiteral("Définition:"), ui->Fra);
    ui->LblDef->setObjectName(QStringLiteral("LblDef"));
    ui->LblDef->setWordWrap(true);
    ui->LblDef->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->LblDef->hide();
    ui->CmdQ = new QPushButton(QStringLiteral("Fermer"), window);
    ui->CmdQ->setMinimumWidth(110);

    auto* inside = new QVBoxLayout(ui->Fra);
    inside->setContentsMargins(16, 14, 16, 14);
    inside->setSpacing(10);
    inside->addWidget(ui->LblMsg);
    inside->addWidget(ui->Sha1);
    inside->addWidget(ui->LblDef);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ui->CmdQ);
    buttons->addStretch(1);
    auto* all = new QVBoxLayout(window);
    all->setContentsMargins(12, 12, 12, 12);
    all->setSpacing(12);
    all->addWidget(ui->Fra);
    all->addLayout(buttons);

    // Both the visible button and the off-area button close the box.
    for (QPushButton* close : {ui->CmdQ, ui->Foc})
        QObject::connect(close, &QPushButton::clicked, window, [this] { CmdQ_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmBoiteD::FormLoad() {
    // The watch is made anew at each load; Open starts it only in a timed game.
    timer_ = CurrentScheduler().NewTimer(true, [this] { Timer_Timer(); });
}

bool FrmBoiteD::FormUnload() {
    // Stopped so that no tick can call Unload again once the box is closing.
    timer_->Stop();
    return true;
}

void FrmBoiteD::CmdQ_Click() {
    Unload();
}

void FrmBoiteD::Timer_Timer() {
    // A clock at zero or below closes the box: a reading of 0 closes it on the next tick.
    if (secondsLeft_() <= 0) Unload();
}
