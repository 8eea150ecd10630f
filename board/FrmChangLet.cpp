/*
 * Runs the exchange dialog, in which the player marks rack tiles to give back. Ask stores the rack
 * as the player sees it, the timing and the clock reader, clears the answer, loads the form and
 * runs it modally; the answer is whatever answer_ holds when it closes. FormLoad places the
 * window, draws fresh tile faces, clears every mark and paints each place. Each click goes through
 * PicCh_Click, which toggles the mark, repaints that place and enables "Valider" only while a mark
 * stands. CmdQ_Click turns the marks into tile indices; every other way out leaves the answer
 * empty, and FormUnload stops the watch and drops the faces.
 */
#include "board/FrmChangLet.h"

#include "common/qt/FormDialog.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/SharpPicture.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

constexpr int kPlaces = 7;
constexpr int kTile = 35;
constexpr int kGap = 6;
constexpr int kRackMargin = 9;
// With these sizes the rack is 2*9 + 7*35 + 6*6 = 299 pixels wide, and its height 35 + 2*9 = 53.
constexpr int kRackWidth = 2 * kRackMargin + kPlaces * kTile + (kPlaces - 1) * kGap;
constexpr int kRackHeight = kTile + 2 * kRackMargin;
// The clock is read ten times a second while the dialog is open in a timed game.
constexpr int kWatchMs = 100;
// The orange of a marked letter tile and of a marked joker's "Jok" label.
constexpr QRgb kMarked = qRgb(255, 128, 0);

// A picture or label that answers a click of the left button.
class ClickLabel : public QLabel {
public:
    ClickLabel(QWidget* parent, std::function<void()> clicked)
        : QLabel(parent), clicked_(std::move(clicked)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Only the left button counts; other buttons do nothing.
        if (event->button() == Qt::LeftButton) clicked_();
    }

private:
    std::function<void()> clicked_;
};

// A face `kTile` pixels a side for a screen of pixel ratio `ratio`: its pixels rounded down, so
// that the whole tile shows however its place falls on the screen's pixels.
QSize TilePixels(qreal ratio) {
    // At pixel ratio 1.5, for example, 35 * 1.5 = 52.5 becomes 52 pixels a side.
    const int pixels = static_cast<int>(kTile * ratio);
    return {pixels, pixels};
}

QPixmap ForScreen(QImage face, qreal ratio) {
    // With the ratio set, the face shows at kTile logical pixels, not at its raw pixel count.
    face.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(face);
}

void SetTextColour(QLabel* label, QColor colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// The answer stays as cleared below unless "Valider" writes it, so a cancel, a close or a run-out
// clock answers "".
std::string FrmChangLet::Ask(QWidget* board, const std::array<RackTileInfo, 7>& rack, bool timed,
                             std::function<std::int64_t()> secondsLeft) {
    // Stored before Load, because BuildControls parents the dialog to the board and FormLoad
    // places it by the board's frame.
    board_ = board;
    rack_ = rack;
    timed_ = timed;
    secondsLeft_ = std::move(secondsLeft);
    answer_.clear();
    Load();
    RunModal(*static_cast<QDialog*>(Widget()));
    return answer_;
}

QWidget* FrmChangLet::BuildControls() {
    auto* window = new FormDialog(board_, Qt::Dialog | Qt::CustomizeWindowHint |
                                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Echanger des lettres"));
    window->setObjectName(QStringLiteral("FrmChangLet"));
    // Scoped by name: the buttons keep the platform's look.
    window->setStyleSheet(QStringLiteral(
        "#FrmChangLet { background: #efe6cf; }"
        "#Fra { background: #fffaec; border: 1px solid #b9a47a; border-radius: 5px; }"
        "#Lab { color: #2f2412; }"
        "#Reglette { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #8a5a2b, stop:1 #5e3b1a); border-radius: 4px; }"));
    // Escape and the window's close both cancel.
    window->onEscape = [this] { CmdAnnule_Click(); };
    window->onClose = [this] { CmdAnnule_Click(); };

    auto ui = std::make_unique<Controls>();
    // Connected below to validate, so the key that activates it answers the marked tiles.
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    auto* frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("Fra"));
    ui->Lab = new QLabel(QStringLiteral("Sélectionnez les lettres à échanger puis valider"), frame);
    ui->Lab->setObjectName(QStringLiteral("Lab"));
    ui->Lab->setAlignment(Qt::AlignCenter);
    QFont instruction = ui->Lab->font();
    instruction.setPointSize(10);
    ui->Lab->setFont(instruction);

    auto* rack = new QFrame(frame);
    rack->setObjectName(QStringLiteral("Reglette"));
    // The rack has a fixed size, so places placed by absolute geometry stay inside it.
    rack->setFixedSize(kRackWidth, kRackHeight);
    QFont jok = ui->Lab->font();
    jok.setPointSize(11);
    jok.setBold(true);
    for (int i = 0; i < kPlaces; ++i) {
        // Place i starts kRackMargin + i * 41 pixels from the left: place 2, for example, starts
        // at 9 + 82 = 91.
        const QRect place(kRackMargin + i * (kTile + kGap), kRackMargin, kTile, kTile);
        // The tile picture and its "Jok" label cover the same square and both toggle place i,
        // whichever of the two is on top.
        ui->PicCh[i] = new ClickLabel(rack, [this, i] { PicCh_Click(i); });
        ui->PicCh[i]->setGeometry(place);
        ui->LblJ[i] = new ClickLabel(rack, [this, i] { PicCh_Click(i); });
        ui->LblJ[i]->setText(QStringLiteral("Jok"));
        ui->LblJ[i]->setFont(jok);
        ui->LblJ[i]->setAlignment(Qt::AlignCenter);
        ui->LblJ[i]->setGeometry(place);
        // Hidden until ShowPlace finds a joker at this place.
        ui->LblJ[i]->hide();
    }

    ui->CmdQ = new QPushButton(QStringLiteral("Valider"), window);
    // Nothing can be validated until a tile is marked; PicCh_Click enables it.
    ui->CmdQ->setEnabled(false);
    ui->CmdAnnule = new QPushButton(QStringLiteral("Annuler"), window);
    for (QPushButton* button : {ui->CmdQ, ui->CmdAnnule})
        button->setMinimumWidth(100);

    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(16, 12, 16, 14);
    inside->setSpacing(12);
    inside->addWidget(ui->Lab);
    inside->addWidget(rack, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(ui->CmdQ);
    buttons->addWidget(ui->CmdAnnule);
    buttons->addStretch(1);
    auto* all = new QVBoxLayout(window);
    all->setContentsMargins(12, 12, 12, 12);
    all->setSpacing(12);
    all->addWidget(frame);
    all->addLayout(buttons);
    // The window takes its layout's size and cannot be resized.
    all->setSizeConstraint(QLayout::SetFixedSize);

    for (QPushButton* validate : {ui->CmdQ, ui->Foc})
        QObject::connect(validate, &QPushButton::clicked, window, [this] { CmdQ_Click(); });
    QObject::connect(ui->CmdAnnule, &QPushButton::clicked, window, [this] { CmdAnnule_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmChangLet::FormLoad() {
    QWidget* window = Widget();
    // Sized before it is moved, so the window already has its final size when it is placed.
    window->adjustSize();
    // Where the joker prompt stands.
    const QRect board = board_->frameGeometry();
    // A board frame at (100, 50), 900 by 700, for example, puts the dialog at (100 + 200, 50 +
    // 140) = (300, 190).
    window->move(board.left() + static_cast<int>(std::lrint(board.width() / 4.5)),
                 board.top() + static_cast<int>(std::lrint(board.height() / 5.0)));
    // Faces are drawn anew each time, so they show the letter values of the game in play.
    faces_.emplace();
    // Marks never carry over from an earlier exchange.
    Choisi.fill(false);
    for (int i = 0; i < kPlaces; ++i)
        ShowPlace(i);
    // Enter goes to the focus button, which validates.
    ui_->Foc->setFocus();
    // Made at each load; it runs only when the game is timed.
    timSiChrono_ = CurrentScheduler().NewTimer(true, [this] { TimSiChrono_Timer(); });
    // The clock of an untimed game never runs out.
    if (timed_) timSiChrono_->Start(kWatchMs);
}

bool FrmChangLet::FormUnload() {
    timSiChrono_->Stop();
    // Once the faces are gone, the places' draw functions return empty pictures.
    faces_.reset();
    return true;
}

// For example, tag "c" gives face 2 and "Q" gives 16; "?" gives the blank tile; an empty or longer
// tag, a hidden place or a tile index outside 0..6 gives nothing.
std::optional<int> FrmChangLet::FaceAt(int i) const {
    const RackTileInfo& place = rack_[i];
    if (!place.Visible || place.Tile < 0 || place.Tile >= kPlaces || place.Tag.size() != 1)
        return std::nullopt;
    const char tag = place.Tag[0];
    if (tag == '?') return TileFaces::kBlank;
    if (tag >= 'a' && tag <= 'z') return tag - 'a';
    if (tag >= 'A' && tag <= 'Z') return tag - 'A';
    return std::nullopt;
}

void FrmChangLet::ShowPlace(int i) {
    QLabel* tile = ui_->PicCh[i];
    QLabel* jok = ui_->LblJ[i];
    const std::optional<int> face = FaceAt(i);
    // An empty place shows no picture, takes the default pointer and hides its "Jok" label.
    if (!face) {
        ShowSharp(tile, [](qreal) { return QPixmap(); });
        tile->unsetCursor();
        jok->hide();
        return;
    }
    tile->setCursor(Qt::PointingHandCursor);
    jok->setCursor(Qt::PointingHandCursor);
    const bool joker = *face == TileFaces::kBlank;
    jok->setVisible(joker);
    // The blank tile has nothing to recolour: its label shows the mark.
    if (joker) SetTextColour(jok, Choisi[i] ? QColor(kMarked) : QColor(Qt::black));
    const int index = *face;
    // An unmarked letter, or a joker whether marked or not, shows its normal face.
    if (joker || !Choisi[i]) {
        // The face is drawn again for each pixel ratio the label shows at; `index` is captured by
        // value.
        ShowSharp(tile, [this, index](qreal ratio) {
            if (!faces_) return QPixmap();
            return ForScreen(faces_->At(TilePixels(ratio))->ImgLet(index), ratio);
        });
        return;
    }
    // Marked: the letter without its value, in orange.
    ShowSharp(tile, [this, index](qreal ratio) {
        if (!faces_) return QPixmap();
        QImage marked = faces_->At(TilePixels(ratio))->ImgJok(index);
        PaintDarkPixels(marked, kMarked);
        return ForScreen(std::move(marked), ratio);
    });
}

void FrmChangLet::PicCh_Click(int i) {
    // A place without a tile has nothing to give back.
    if (!FaceAt(i)) return;
    Choisi[i] = !Choisi[i];
    ShowPlace(i);
    // "Valider" is enabled while at least one place is marked and disabled once the last mark is
    // removed.
    ui_->CmdQ->setEnabled(std::ranges::any_of(Choisi, [](bool marked) { return marked; }));
}

void FrmChangLet::CmdQ_Click() {
    // By tile index, whatever places the player moved the tiles to.
    std::array<bool, kPlaces> chosen{};
    for (int i = 0; i < kPlaces; ++i) {
        if (!Choisi[i]) continue;
        // Only a place holding a tile can be marked.
        const int tile = rack_[i].Tile;
        assert(tile >= 0 && tile < kPlaces);
        // The same check still holds when the assert is compiled out.
        if (tile >= 0 && tile < kPlaces) chosen[tile] = true;
    }
    answer_.clear();
    for (int tile = 0; tile < kPlaces; ++tile)
        if (chosen[tile]) answer_ += std::to_string(tile) + ',';
    // Closes with answer_ filled; Ask returns it.
    Unload();
}

void FrmChangLet::CmdAnnule_Click() {
    // Closes with the empty answer that Ask left.
    Unload();
}

void FrmChangLet::TimSiChrono_Timer() {
    // Closes when the clock reads zero or less, with the empty answer, so the player exchanges
    // nothing.
    if (secondsLeft_() <= 0) Unload();
}
