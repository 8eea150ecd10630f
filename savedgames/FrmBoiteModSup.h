#pragma once

#include "savedgames/SavedGameBox.h"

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
// confirmed. Modal.
class FrmBoiteModSup : public SavedGameBoxForm<FrmBoiteModSupControls> {
public:
    // The games deleted since the box last opened, in the order deleted.
    const std::vector<std::string>& Deleted() const { return deleted_; }

    void List1_Click();
    void List1_DblClick();
    void CmdSup_Click();
    void CmdAnnule_Click();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;

private:
    // The name chosen.
    std::string chosen_;
    std::vector<std::string> deleted_;
};
