#pragma once

#include "common/qt/FormWindow.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Timer;
class QToolButton;

// The controls of FrmPartie.
struct FrmPartieControls {
    QPushButton* CmdFoc;
    QLabel* Lbl0;
    QLineEdit* TxtNom;
    std::array<QRadioButton*, 3> OptTypPartie;
    QButtonGroup* TypPartie;
    std::array<QRadioButton*, 5> OptForce;
    QButtonGroup* Force;
    std::array<QRadioButton*, 3> OptCommence;
    QButtonGroup* Commence;
    QCheckBox* ChkTemps;
    QComboBox* CmbTemps;
    QCheckBox* ChkMess;
    QCheckBox* ChkEqui;
    QCheckBox* ChkLetReste;
    QCheckBox* ChrDuree;
    QCheckBox* ChkSons;
    std::array<QToolButton*, 6> ImgInfo; // (4) lies outside the window: never built
    QPushButton* CmdQ;
    QPushButton* CmdOpen;
    QPushButton* CmdDefaut;
    QPushButton* CmdQuitte;
    QLabel* Pic1;
    QLabel* Pic2;
    QToolButton* ImgAmi;
    QLabel* ImgLogo;
    Timer* TimDeb;
};

// The new-game dialog: the player's name and the options of the next game. It leaves by
// starting a game, by opening a saved one (both hand over to the board window) or by ending
// the program.
class FrmPartie : public FormWith<FrmPartieControls> {
public:
    // The think times of the list, in seconds, and their captions.
    static constexpr std::array<int, 11> kSecondes = {30,  45,  60,  90,  120, 150,
                                                      180, 240, 300, 420, 600};
    static constexpr std::array<const char*, 11> kTemps = {"00:30", "00:45", "01:00", "01:30",
                                                           "02:00", "02:30", "03:00", "04:00",
                                                           "05:00", "07:00", "10:00"};
    // The characters a player name may hold.
    static const QString kCaracteresPermis;

    // `source` with the first occurrence of `find` replaced by `replacement`; `source` itself
    // when `find` is empty or `source` holds only spaces.
    static QString sChangeCaractere(const QString& source, const QString& find,
                                    const QString& replacement);

    void TimDeb_Timer();
    void TxtNom_Change();
    void LblSesame_Change(const QString& caption);
    void OptTypPartie_Click();
    void ChkTemps_Click();
    void ChkEqui_Click();
    void ChkLetReste_Click();
    void CmdQ_Click();
    void CmdOpen_Click();
    void CmdFoc_Click();
    void CmdQuitte_Click();
    void CmdDefaut_Click();
    void ImgInfo_Click(int index);
    void ImgAmi_Click();
    // The window system's close command: allowed only when "Jouer" would be.
    void Form_QueryClose();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;

private:
    void Leave(std::uint8_t ouvrirPartie);
    void FocusCmdFoc();
    void Refuse(const std::string& text, QWidget* focus);

    bool ready_ = false;
};
