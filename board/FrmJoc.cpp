#include "board/FrmJoc.h"

#include "board/TileArtwork.h"
#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/SharpPicture.h"
#include "common/qt/WindowDrag.h"

#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int kWidth = 264;
constexpr int kHeight = 108;
constexpr int kIconLeft = 18;
constexpr int kIconTop = (kHeight - TileArtwork::kSize) / 2;
// The question and the letter box share the column right of the icon.
constexpr int kTextLeft = 76;
constexpr int kTextWidth = kWidth - kTextLeft - 14;
constexpr int kBoxWidth = 36;
// In its last seconds the move clock answers for the player.
constexpr std::int64_t kLastSeconds = 2;
// The watch of a timed game: under a second, so that it sees at least one of the last two
// seconds of the once-a-second countdown.
constexpr int kWatchMs = 800;
// The time a typed letter may still be taken back with a backspace.
constexpr int kQuitMs = 250;

// A warm panel with a soft vertical light, a thin dark rim and an engraved inner frame.
QPixmap PromptBackground(qreal ratio) {
    return DrawnPicture({kWidth, kHeight}, ratio, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient light(0, 0, 0, kHeight);
        light.setColorAt(0, QColor(255, 250, 236));
        light.setColorAt(1, QColor(236, 224, 192));
        p.fillRect(QRect(0, 0, kWidth, kHeight), light);
        p.setPen(QPen(QColor(110, 84, 46), 2));
        p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
        const QRectF inner(6.5, 6.5, kWidth - 13, kHeight - 13);
        p.setPen(QPen(QColor(196, 176, 134), 1));
        p.drawRoundedRect(inner, 6, 6);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.drawRoundedRect(inner.translated(1, 1), 6, 6);
        // The joker tile's shadow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 66, 30, 70));
        p.drawRoundedRect(
            QRectF(kIconLeft + 2, kIconTop + 3, TileArtwork::kSize, TileArtwork::kSize), 3, 3);
    });
}

// A cream tile showing a deep red question mark, with a small gold sparkle: the joker.
QPixmap JokerIcon(qreal ratio) {
    const int side = TileArtwork::kSize;
    QImage tile = TileArtwork::BlankTile((QSizeF(side, side) * ratio).toSize());
    {
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(tile.width() / qreal(side), tile.height() / qreal(side));
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(30);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(150, 28, 40));
        p.drawText(QRect(0, 2, side, side), Qt::AlignCenter, QStringLiteral("?"));
        const QPointF c(side - 10.5, 10.5);
        QPainterPath sparkle;
        sparkle.moveTo(c + QPointF(0, -6));
        sparkle.quadTo(c, c + QPointF(6, 0));
        sparkle.quadTo(c, c + QPointF(0, 6));
        sparkle.quadTo(c, c + QPointF(-6, 0));
        sparkle.quadTo(c, c + QPointF(0, -6));
        p.fillPath(sparkle, QColor(214, 160, 30));
    }
    QPixmap picture = QPixmap::fromImage(tile);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

std::string FrmJoc::Ask(QWidget* board, bool timed, std::function<std::int64_t()> secondsLeft) {
    board_ = board;
    timed_ = timed;
    secondsLeft_ = std::move(secondsLeft);
    State().LettreJoker.clear();
    Load();
    RunModal(*static_cast<QDialog*>(Widget()));
    return State().LettreJoker;
}

QWidget* FrmJoc::BuildControls() {
    auto* window = new FormDialog(board_, Qt::Dialog | Qt::FramelessWindowHint);
    window->setWindowTitle(QString::fromStdString(State().TitreJeu));
    window->setFixedSize(kWidth, kHeight);
    window->onEscape = [this] { Dismiss(); };
    window->onClose = [this] { Dismiss(); };

    auto ui = std::make_unique<Controls>();
    ui->ImgFond = new QLabel(window);
    ui->ImgFond->setGeometry(0, 0, kWidth, kHeight);
    ShowSharp(ui->ImgFond, PromptBackground);
    ui->ImgJoc = new QLabel(window);
    ui->ImgJoc->setGeometry(kIconLeft, kIconTop, TileArtwork::kSize, TileArtwork::kSize);
    ShowSharp(ui->ImgJoc, JokerIcon);
    ui->Lbl = new QLabel(QStringLiteral("Quelle lettre voulez-vous\nattribuer au joker ?"), window);
    ui->Lbl->setTextFormat(Qt::PlainText);
    ui->Lbl->setAlignment(Qt::AlignCenter);
    ui->Lbl->setStyleSheet(QStringLiteral("color: #2b1d0b;"));
    QFont question = ui->Lbl->font();
    question.setPointSize(10);
    ui->Lbl->setFont(question);
    ui->Lbl->setGeometry(kTextLeft, 14, kTextWidth, 40);
    ui->TxtJok = new QLineEdit(window);
    ui->TxtJok->setMaxLength(1);
    ui->TxtJok->setAlignment(Qt::AlignCenter);
    QFont letter = ui->TxtJok->font();
    letter.setPointSize(14);
    letter.setBold(true);
    ui->TxtJok->setFont(letter);
    ui->TxtJok->setStyleSheet(QStringLiteral("QLineEdit { color: #961c28; background: #fffdf5;"
                                             " border: 1px solid #8a6d3b; border-radius: 3px; }"));
    ui->TxtJok->setGeometry(kTextLeft + (kTextWidth - kBoxWidth) / 2, 60, kBoxWidth, 34);
    MakeWindowDragHandle(ui->ImgFond);
    MakeWindowDragHandle(ui->Lbl);

    QObject::connect(ui->TxtJok, &QLineEdit::textChanged, window, [this] { TxtJok_Change(); });
    ui_ = std::move(ui);
    return window;
}

void FrmJoc::FormLoad() {
    const QRect board = board_->frameGeometry();
    Widget()->move(board.left() + static_cast<int>(std::lrint(board.width() / 4.5)),
                   board.top() + static_cast<int>(std::lrint(board.height() / 5.0)));
    Scheduler& scheduler = CurrentScheduler();
    timDeb_ = scheduler.NewTimer(true, [this] { TimDeb_Timer(); });
    timQuit_ = scheduler.NewTimer(false, [this] { TimQuit_Timer(); });
    // Only the running clock of a timed game can reach its last seconds.
    if (timed_) timDeb_->Start(kWatchMs);
    ui_->TxtJok->setFocus();
}

bool FrmJoc::FormUnload() {
    timDeb_->Stop();
    timQuit_->Stop();
    return true;
}

void FrmJoc::TxtJok_Change() {
    const QString text = ui_->TxtJok->text();
    if (text.isEmpty()) return;
    // ASCII only: Unicode upper-casing makes "SS" of "ß".
    const char16_t first = text.front().unicode();
    const bool lower = first >= u'a' && first <= u'z';
    if (!lower && !(first >= u'A' && first <= u'Z')) {
        ui_->TxtJok->clear();
        return;
    }
    const QString upper(QChar(lower ? char16_t(first - u'a' + u'A') : first));
    if (text != upper) {
        ui_->TxtJok->setText(upper); // comes back here with the letter
        return;
    }
    State().LettreJoker = upper.toStdString();
    timQuit_->Start(kQuitMs);
}

void FrmJoc::TimQuit_Timer() {
    if (ui_->TxtJok->text().isEmpty()) State().LettreJoker = "Nul";
    Unload();
}

void FrmJoc::TimDeb_Timer() {
    // Zero as well: a clock that ran out while the watch was starved must not leave the prompt
    // open.
    if (secondsLeft_() > kLastSeconds) return;
    timDeb_->Stop();
    ui_->TxtJok->setText(QStringLiteral("E"));
    timQuit_->Start(1);
}

void FrmJoc::Dismiss() {
    // The caller puts the joker back, as for an emptied box.
    State().LettreJoker = "Nul";
    Unload();
}
