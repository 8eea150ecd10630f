#pragma once

#include "common/Scheduler.h"
#include "common/qt/FormWindow.h"
#include "lexicon/ClsExpressions.h"
#include "wordtools/SearchQuestionBoxes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The controls of FrmLesMots. The columns of words of 2 to 9 letters are at index length - 2.
struct FrmLesMotsControls {
    QPushButton* Foc;
    QLineEdit* TxtR;
    QLabel* LblLen;
    QPushButton* CmdTlM;
    QLabel* Lbl1;
    std::array<QRadioButton*, 3> Opt1;
    QComboBox* CboC;
    QComboBox* CboT;
    std::array<QLabel*, 8> LblL;
    std::array<QPlainTextEdit*, 8> TexL;
    std::array<QLabel*, 8> LblN;
    QLabel* LblSol;
    QPushButton* CmdINFO;
    QPushButton* CmdQ;
};

// The word finder: every dictionary word that 2 to 9 letters make (two of them may be jokers
// "?"), in columns by length, optionally only those that begin or end with a chosen letter. It
// stays open beside the board; while it searches, it alone takes no input.
class FrmLesMots : public FormWith<FrmLesMotsControls> {
public:
    // The board window's "Tous les mots": opens the finder on the rack's letters (the rack tiles'
    // tags joined: lower-case letters and "?"), or brings the open finder forward with them;
    // either way it searches 50 ms later.
    void ShowFor(const std::string& rackLetters);

    // The column of the words of `length` letters.
    static constexpr std::size_t Column(std::size_t length) { return length - 2; }

    void TimDeb_Timer();
    void CmdTlM_Click();
    void Foc_Click();
    void TimCherche_Timer();
    void Opt1_Click(int index);
    void CboC_Click();
    void CboT_Click();
    void TxtR_Change();
    void CmdINFO_Click();
    void CmdQ_Click();

    std::uint8_t ModeFiltre = 0;
    std::uint8_t EnChargement = 0;
    ClsExpressions ExprMots;

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;

private:
    void ShowFilterCaption(int filter);
    void ShowLetters();

    std::string rack_;
    SearchQuestionBoxes questions_;
    std::unique_ptr<Timer> timDeb_;
    std::unique_ptr<Timer> timCherche_;
    // Loads so far: a search that outlives its load (the window closed while the search asked
    // its question) shows nothing.
    int loads_ = 0;
    // A search is running: the search object serves one at a time.
    bool searching_ = false;
};
