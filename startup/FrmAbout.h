#pragma once

#include "common/qt/FormWindow.h"

#include <QPointer>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of FrmAbout.
struct FrmAboutControls {
    QPushButton* Foc;
    QFrame* FraLoad;
    QLabel* ImgFond;
    QLabel* ImgLogoGauche;
    QLabel* LblVer;
    QLineEdit* TxtSite;
    QPushButton* CmdSite;
    QPushButton* CmdFerme;
    QPushButton* CmdFermeBis;
};

// The about box: the version and the game's web site, with a button that opens the site (the
// help's page about the game when no site is set).
// Frameless and not modal, but the board window that opens it takes no input until it closes.
class FrmAbout : public FormWith<FrmAboutControls> {
public:
    // Opens the box over the board window `board`.
    void Show(QWidget* board);

    void CmdSite_Click();
    void CmdFerme_Click();

    // Called once each time the box closes, whichever way it is closed.
    std::function<void()> onClosed;

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;

private:
    QPointer<QWidget> board_;
};
