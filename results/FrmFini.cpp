/*
 * Builds and fills the end-of-game score sheet, a fixed-size dialog with five column headers and
 * two rows of values set out by kColumns over a drawn panel. BuildControls creates every label
 * once, FormLoad places the window, paints the background and the panel and fills the sheet from
 * LoadedScoreSheet, and AffichageScore or Fill refill it later from a ScoreSheetView. Fill sets
 * each text with its colour and shrinks value text to fit its cell. Every way of closing ends in
 * Unload, and FormUnload then calls onClosed.
 */
#include "results/FrmFini.h"

#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/MousePointer.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/PlainText.h"
#include "common/qt/ResourcePicture.h"
#include "common/qt/SharpPicture.h"
#include "common/qt/Twips.h"
#include "results/ScoreTablePicture.h"
#include "startup/Placement.h"
#include "startup/StartupPictures.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

// A column of the table: where it stands across, its header and its value on each row.
struct Column {
    int left;
    int width;
    // `header` indexes LblD, and `player` and `computer` index LblE, the value shown on each row
    // of that column; for example {260, 88, 4, 8, 9} puts header 4 over the letters left on the
    // player's rack (8) and on the computer's (9).
    int header;
    int player;
    int computer;
};
// Names, score before the count, letters left, penalty, final.
constexpr Column kColumns[] = {
    {26, 146, 0, 0, 4},  {176, 80, 1, 1, 5}, {260, 88, 4, 8, 9},
    {352, 104, 2, 2, 6}, {460, 74, 3, 3, 7},
};
// The header strip spans 64 to 106, just above the panel at 112.
constexpr int kHeaderTop = 64;
constexpr int kHeaderHeight = 42;
// The panel behind the values, and the two rows on it.
const QRect kPanel(26, 112, 508, 110);
// The player's row spans 117 to 167 and the computer's 167 to 217, inside the panel's 112 to 222;
// the picture's line between the rows falls at 167 - 112 = 55 in panel coordinates.
constexpr int kPlayerTop = 117;
constexpr int kComputerTop = 167;
constexpr int kRowHeight = 50;

const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kInk(24, 24, 24);
const QColor kBlue(24, 62, 200);
const QColor kOrange(255, 128, 0);
// Below this a value's text is shrunk to fit its cell rather than cut.
constexpr int kSmallestPointSize = 7;

// The size and colour a value's text starts from.
struct ValueLook {
    int pointSize;
    QColor colour;
};
// Indices 3 and 7 are the two finals, drawn largest in orange; 8 and 9 are the letters left, in
// blue; every other value is 11 point in ink.
ValueLook LookOfValue(int index) {
    switch (index) {
    case 3:
    case 7:
        return {15, kOrange};
    case 8:
    case 9:
        return {12, kBlue};
    default:
        return {11, kInk};
    }
}

// Plain text, so a name holding markup characters shows as typed.
QLabel* TextLabel(QWidget* parent, QRect where, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setGeometry(where);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Sets the text at `pointSize`, smaller if it would not fit its label otherwise.
void SetFittedText(QLabel* label, const QString& text, int pointSize) {
    QFont font = label->font();
    // A negative indent counts as none, and 4 pixels are kept spare; for the names column, 146
    // wide with indent 12, that leaves 130 when the label has no frame margin.
    const int room = label->contentsRect().width() - std::max(label->indent(), 0) - 4;
    font.setPointSize(pointSize);
    // Drops one point at a time, and stops at kSmallestPointSize even when the text is still too
    // wide.
    while (font.pointSize() > kSmallestPointSize &&
           QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
    label->setText(text);
}

// Normal, and any value outside the three cases, gives black.
QColor HeaderTextColour(HeaderLook look) {
    switch (look) {
    case HeaderLook::Greyed:
        return kGrey;
    case HeaderLook::Whitened:
        return kWhite;
    case HeaderLook::Normal:
        break;
    }
    return Qt::black;
}

} // namespace

// Each column makes one header and two value labels, so the five columns fill all five LblD slots
// and all ten LblE slots, placed by the indices in kColumns rather than by loop order. Escape and
// the title-bar close both end in Unload.
QWidget* FrmFini::BuildControls() {
    auto* window = new FormDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("FrmFini"));
    window->setFixedSize(kWidth, kHeight);
    window->onEscape = [this] { CmdQuit_Click(); };
    window->onClose = [this] { Unload(); };

    auto ui = std::make_unique<Controls>();
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    ui->ImgFond = new QLabel(window);
    ui->ImgFond->setGeometry(0, 0, kWidth, kHeight);
    ui->ImgPFini = new QLabel(window);
    ui->ImgPFini->setGeometry(kPanel);
    for (const Column& c : kColumns) {
        QLabel* header =
            TextLabel(window, QRect(c.left, kHeaderTop, c.width, kHeaderHeight), Qt::AlignCenter);
        // Auto-fill is needed, or the grey Window colour would not be painted behind the header.
        header->setAutoFillBackground(true);
        QPalette palette = header->palette();
        palette.setColor(QPalette::Window, kGrey);
        header->setPalette(palette);
        QFont font = header->font();
        font.setPointSize(9);
        header->setFont(font);
        ui->LblD[c.header] = header;
        const Qt::Alignment align =
            c.header == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        for (const auto& [index, top] :
             {std::pair{c.player, kPlayerTop}, std::pair{c.computer, kComputerTop}}) {
            QLabel* value = TextLabel(window, QRect(c.left, top, c.width, kRowHeight), align);
            // Only the names column is indented, matching its left alignment.
            if (c.header == 0) value->setIndent(12);
            ui->LblE[index] = value;
        }
    }
    ui->CmdQuit = new QPushButton(QStringLiteral("Fermer"), window);
    // kPanel.right() is 26 + 508 - 1 = 533, so the button spans 434 to 533 and its right edge
    // lines up with the panel's.
    ui->CmdQuit->setGeometry(kPanel.right() - 99, 252, 100, 30);

    QObject::connect(ui->CmdQuit, &QPushButton::clicked, window, [this] { CmdQuit_Click(); });
    QObject::connect(ui->Foc, &QPushButton::clicked, window, [this] { Foc_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmFini::FormLoad() {
    QWidget* window = Widget();
    PlaceCentred(window);
    // The background bitmap is stretched to the whole window, whatever its own aspect.
    ShowPicture(
        ui_->ImgFond, [](qreal ratio) { return ResourcePicture("BITMAP", 102, ratio); },
        Qt::IgnoreAspectRatio);
    std::vector<QRect> columns;
    // Column spans are moved into panel coordinates: the first starts at 26 - 26 = 0 and the
    // finals at 460 - 26 = 434.
    for (const Column& c : kColumns)
        columns.emplace_back(c.left - kPanel.left(), 0, c.width, kPanel.height());
    ShowSharp(ui_->ImgPFini, [columns](qreal ratio) {
        return ScoreTablePicture(kPanel.size(), columns, kComputerTop - kPanel.top(), ratio);
    });
    Fill(LoadedScoreSheet(State().SautLigne));
}

std::optional<CompletedFinals> FrmFini::AffichageScore(const std::string& record,
                                                       GameType typePartie,
                                                       const std::string& playerRack,
                                                       const std::string& computerRack) {
    // The game is marked as ended before the view is built from the record.
    State().PartieTerminee = true;
    const ScoreSheetView view =
        ::AffichageScore(record, typePartie, playerRack, computerRack, State().SautLigne);
    Fill(view);
    // The normal pointer comes back only once the sheet is filled.
    ShowBusyPointer(false);
    return view.Finals;
}

void FrmFini::Fill(const ScoreSheetView& view) {
    // Loads first so that the labels exist before any text is set.
    Load();
    Widget()->setWindowTitle(ShownText(view.Caption));
    for (std::size_t i = 0; i < view.LblD.size(); ++i) {
        ui_->LblD[i]->setText(ShownText(view.LblD[i].Caption));
        SetTextColour(ui_->LblD[i], HeaderTextColour(view.LblD[i].Look));
    }
    for (std::size_t i = 0; i < view.LblE.size(); ++i) {
        const ValueLook look = LookOfValue(static_cast<int>(i));
        SetFittedText(ui_->LblE[i], ShownText(view.LblE[i].Caption), look.pointSize);
        // A greyed value keeps its own size and takes grey in place of its usual colour.
        SetTextColour(ui_->LblE[i], view.LblE[i].Greyed ? kGrey : look.colour);
    }
}

void FrmFini::ShowModal() {
    Load();
    // Widget() is the FormDialog built in BuildControls, which is why the cast to QDialog is
    // possible.
    RunModal(*static_cast<QDialog*>(Widget()));
}

bool FrmFini::FormUnload() {
    // Runs on every close, by Fermer, Escape, the title bar or the off-area button.
    if (onClosed) onClosed();
    return true;
}

void FrmFini::CmdQuit_Click() {
    Unload();
}

// The off-area button closes the sheet just as Fermer does.
void FrmFini::Foc_Click() {
    Unload();
}
