#pragma once

#include "common/qt/FormWindow.h"

#include <QPointer>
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
class FrmBoiteModOuv : public FormWith<FrmBoiteModOuvControls> {
public:
    // Shows the box over `board` and returns once it is closed.
    void ShowModal(QWidget* board);

    void List1_Click();
    void List1_DblClick();
    void CmdOuv_Click();
    void CmdAnnule_Click();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;

private:
    QPointer<QWidget> board_;
    // The listed names, in list order.
    std::vector<std::string> names_;
};
