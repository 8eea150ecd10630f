#pragma once

#include "savedgames/SavedGameBox.h"

#include <array>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The controls of FrmBoiteModEnreg.
struct FrmBoiteModEnregControls {
    QFrame* Fra1;
    // The name's label (0), the rule under the field (1) and the heading of the list (2).
    std::array<QLabel*, 3> Lbl;
    QListWidget* List1;
    QLineEdit* T1;
    QPushButton* CmdEnreg;
    QPushButton* CmdAnnule;
};

// The save box "Enregistrer sous": the saved games and a name field holding the proposed
// name. The field keeps only what a name may hold, saying which character it removes; a name
// of an existing game is taken only once the player agrees to replace that game. Modal; on
// entry `State().Message` holds the proposed name, when it is gone the name chosen, or the
// empty text when the player cancelled.
class FrmBoiteModEnreg : public SavedGameBoxForm<FrmBoiteModEnregControls> {
public:
    void List1_Click();
    void T1_Change();
    void CmdEnreg_Click();
    void CmdAnnule_Click();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;

private:
    // Set while the name check removes characters, which changes the field again.
    bool checking_ = false;
};
