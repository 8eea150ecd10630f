#pragma once

#include "savedgames/SavedGameBox.h"

#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The controls of FrmBoiteModOuv.
struct FrmBoiteModOuvControls {
    QPushButton* Foc;
    QFrame* Fra1;
    // The heading of the list.
    QLabel* Lbl0;
    QListWidget* List1;
    QPushButton* CmdOuv;
    QPushButton* CmdAnnule;
};

// The open box: the saved games to choose one from. Modal; when it is gone `State().Message`
// holds the name chosen, or the empty text when the player cancelled.
class FrmBoiteModOuv : public SavedGameBoxForm<FrmBoiteModOuvControls> {
public:
    void List1_Click();
    void List1_DblClick();
    void CmdOuv_Click();
    void CmdAnnule_Click();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
};
