#pragma once

#include "common/Scheduler.h"
#include "common/qt/FormWindow.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The controls of FrmListMots. `CmdL`(1..3) are at index 0..2.
struct FrmListMotsControls {
    QPushButton* Foc;
    std::array<QPushButton*, 3> CmdL;
    // The page of the hard letters: their buttons, the list and the search under it.
    QWidget* PageDures;
    std::array<QPushButton*, 7> CmdDure;
    QListWidget* LST;
    QLabel* LblRech;
    QLabel* LblLet;
    QComboBox* Cbo1;
    QPushButton* CmdCherche;
    QPlainTextEdit* Txt2L;
    QPlainTextEdit* Txt3L;
    QPushButton* CmdAnnule;
};

// The word lists: the short words with a letter that is hard to place (J K Q W X Y Z), with a
// search for those that also hold a second letter, and the two- and three-letter words with
// their definitions. It stays open beside the board; Enter closes it.
class FrmListMots : public FormWith<FrmListMotsControls> {
public:
    // The board window's "Listes", which stays disabled while the lists are open: opens them (they
    // show 500 ms later). `onClosed` runs when they close, whoever closes them, also after the
    // board window itself has gone: it must find out whether the board is still there.
    void Show(std::function<void()> onClosed);

    void TimDeb_Timer();
    void CmdL_Click(int index);
    void CmdDure_Click(int index);
    void Cbo1_Click();
    void CmdCherche_Click();
    void CmdAnnule_Click();
    void Foc_Click();

    // The words of the hard-letter list last read.
    std::vector<std::string> ListeDures;

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;

private:
    // Shows page `index` (1..3) with its caption.
    void ShowPage(int index, const QString& caption);
    void ShowWords(const std::vector<std::string>& words);
    // Back to the start of a definition page, with the focus on `Foc`.
    void RestPage(QPlainTextEdit* page);

    std::function<void()> onClosed_;
    // The hard letter chosen (its button is the disabled one).
    std::optional<std::size_t> dure_;
    std::unique_ptr<Timer> timDeb_;
};
