#pragma once

#include "common/qt/FormWindow.h"

#include <QPointer>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The about box: the version and the game's web site, with a button that opens the site.
// Frameless and not modal, but the board window that opens it takes no input until it closes.
class FrmAbout : public FormWindow {
public:
    struct Controls {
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
    const Controls* Ui() const { return ui_.get(); }

    // Opens the box over the board window `board`.
    void Show(QWidget* board);

    void CmdSite_Click();
    void CmdFerme_Click();

protected:
    QWidget* BuildControls() override;
    void ForgetControls() override { ui_.reset(); }
    void FormLoad() override;
    bool FormUnload() override;

private:
    std::unique_ptr<Controls> ui_;
    QPointer<QWidget> board_;
};
