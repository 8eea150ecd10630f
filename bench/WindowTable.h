#pragma once

#include "BoxAnswers.h"
#include "PlayTable.h"
#include "board/BoardView.h"
#include "board/BoardWindows.h"
#include "common/VirtualTime.h"
#include "common/qt/ModalLoop.h"
#include "results/ResultsWindows.h"
#include "startup/StartupWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

// Games played in the board window, offscreen: the robot presses its buttons and drags its
// tiles with mouse events, which the window swallows while the game blocks its input, and
// answers the window's dialogs as they open (their modal runner) and its message boxes.
class WindowTable : public PlayTable {
public:
    WindowTable(BoxAnswers& boxes, VirtualTime& clock) : boxes_(boxes), clock_(clock) {
        SetModalRunner([this](QDialog& dialog) { RunDialog(dialog); });
    }
    ~WindowTable() override { SetModalRunner({}); }

    Game& Partie() override { return Board().FrmPlato.Partie(); }

    // Loads the board window and lets its set-up run: the options written, the game started
    // and the window shown, each a tenth of a second after the other.
    void Open() override {
        Close();
        FrmPlato& frm = Board().FrmPlato;
        frm.Load();
        frm.Ui()->Plateau1->installEventFilter(&paints_);
        clock_.Advance(200);
    }

    void Close() override {
        FrmPlato& frm = Board().FrmPlato;
        if (frm.Loaded()) {
            frm.NouvellePartieDemandee = true;
            frm.Unload();
        }
        Windows().FrmPartie.Unload();
        Settle();
    }

    void Drag(int tile, int left, int top) override {
        QLabel* picture = Board().FrmPlato.Ui()->PicGamer[tile];
        if (!picture->isVisible() || picture->testAttribute(Qt::WA_TransparentForMouseEvents))
            return;
        const QPoint grab(picture->width() / 2, picture->height() / 2);
        Mouse(picture, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        Mouse(picture, QEvent::MouseMove, grab + QPoint(left, top) - picture->pos(), Qt::NoButton,
              Qt::LeftButton);
        Mouse(picture, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    }

    void Press(PlayButton button) override {
        const FrmPlato::Controls* ui = Board().FrmPlato.Ui();
        QAbstractButton* const buttons[] = {ui->CmdValider, ui->CmdSauterTr, ui->CmdChange,
                                            ui->CmdRanger,  ui->CmdArret,    ui->CmdSolution};
        QAbstractButton* pressed = buttons[static_cast<int>(button)];
        if (!pressed->isVisible() || !pressed->isEnabled()) return;
        const QPoint centre = pressed->rect().center();
        Mouse(pressed, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        Mouse(pressed, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    }

    // The best scores open over the board on a new best score and block it until closed.
    void Finish() override {
        if (!Results().FrmBest.Loaded()) return;
        boxes_.Hold();
        if (Results().FrmBest.Loaded()) Results().FrmBest.CmdFerme_Click();
    }

    void ForceStop() override {
        Partie().CmdArretBis_Click();
        Board().FrmPlato.Render();
    }

    std::optional<Record> Sheet() override {
        const FrmFini& fini = Results().FrmFini;
        if (fini.Loaded()) {
            Record record;
            for (std::size_t i = 0; i < record.size(); ++i)
                record[i] = fini.Ui()->LblE[i]->text().toStdString();
            sheet_ = record;
        }
        return sheet_;
    }
    void ForgetSheet() override { sheet_.reset(); }

    void Settle() override {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Tells the table each time the board picture is painted.
    class Paints : public QObject {
    public:
        explicit Paints(WindowTable& table) : table_(table) {}

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && table_.onBoardDrawn) table_.onBoardDrawn();
            return false;
        }

    private:
        WindowTable& table_;
    };

    static void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    static void Escape(QWidget* widget) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &escape);
    }

    // A dialog has opened: held open a while, as its own timers may close it, then answered.
    void RunDialog(QDialog& dialog) {
        QPointer<QDialog> open(&dialog);
        const auto closed = [&open] { return open.isNull() || !open->isVisible(); };
        if (&dialog == Board().FrmJoc.Widget()) {
            boxes_.Opened("joker");
            if (!boxes_.Hold(closed)) {
                const std::string letter = boxes_.NextJoker();
                if (letter == "Nul")
                    Escape(&dialog);
                else
                    Board().FrmJoc.Ui()->TxtJok->setText(QString::fromStdString(letter));
                clock_.Advance(1000, closed);
            }
        } else if (&dialog == Board().FrmBoiteD.Widget()) {
            const FrmBoiteDControls& box = *Board().FrmBoiteD.Ui();
            // The suggestion of a hint hides the one-line message.
            if (box.LblMsg->isHidden())
                shownHint = ShownHint{box.Lbl[1]->text().toStdString(),
                                      box.Lbl[3]->text().toStdString(), box.Lbl[5]->text().toInt()};
            boxes_.Opened(box.LblMsg->isHidden() ? "hint " + box.Lbl[1]->text().toStdString()
                                                 : box.LblMsg->text().toStdString());
            if (!boxes_.Hold(closed)) Board().FrmBoiteD.CmdQ_Click();
        } else if (&dialog == Board().FrmChangLet.Widget()) {
            boxes_.Opened("exchange");
            if (!boxes_.Hold(closed)) Exchange();
        } else if (&dialog == Results().FrmFini.Widget()) {
            Sheet();
            boxes_.Opened("score sheet");
            if (!boxes_.Hold(closed)) Results().FrmFini.CmdQuit_Click();
        } else {
            // Not one the robot knows: closed unanswered.
            boxes_.Opened(dialog.windowTitle().toStdString());
            Escape(&dialog);
        }
        if (!closed()) dialog.close();
        boxes_.Closed();
    }

    // Marks the planned tiles by their rack places and validates; cancels when there are none.
    void Exchange() {
        FrmChangLet& exchange = Board().FrmChangLet;
        const Game& game = Partie();
        for (int place = 0; place < Game::kRackSize; ++place) {
            const int tile = game.Fields().JetonsPoses[place].Tile;
            if (tile >= 0 && std::count(boxes_.exchange.begin(), boxes_.exchange.end(), tile))
                exchange.PicCh_Click(place);
        }
        if (boxes_.exchange.empty())
            exchange.CmdAnnule_Click();
        else
            exchange.CmdQ_Click();
        boxes_.exchange.clear();
    }

    BoxAnswers& boxes_;
    VirtualTime& clock_;
    Paints paints_{*this};
    std::optional<Record> sheet_;
};
