#pragma once

#include "common/qt/FormWindow.h"

#include <QPointer>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The controls of FrmBoiteModSup.
struct FrmBoiteModSupControls {
    QPushButton* Foc;
    QFrame* Fra1;
    // The heading of the list.
    QLabel* Lbl0;
    QListWidget* List1;
    // The game chosen for deletion.
    QLabel* LblCle;
    QPushButton* CmdSup;
    QPushButton* CmdAnnule;
};

// The delete box: the saved games, of which the player deletes one after the other, each once
// confirmed. Modal; it answers nothing.
class FrmBoiteModSup : public FormWith<FrmBoiteModSupControls> {
public:
    // Shows the box over `board` and returns once it is closed.
    void ShowModal(QWidget* board);

    void List1_Click();
    void List1_DblClick();
    void CmdSup_Click();
    void CmdAnnule_Click();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;

private:
    QPointer<QWidget> board_;
    // The listed names, in list order, and the one chosen.
    std::vector<std::string> names_;
    std::string chosen_;
};
