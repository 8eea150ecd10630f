#pragma once

#include "common/qt/FormWindow.h"
#include "lexicon/ClsDico.h"

#include <QDate>
#include <memory>

class QFrame;
class QLabel;
class QProgressBar;
class Timer;

// The controls of Frm11Dem.
struct Frm11DemControls {
    QFrame* FraLoad;
    QLabel* ImgFond;
    QLabel* ImgLogo;
    QLabel* LblInfo2;
    QLabel* LblCharge;
    QProgressBar* ImgProgress; // 0 to 100, as the percentage shown
    QLabel* LblVer;
    QLabel* Lbl11;
    QLabel* LblV1;
    QLabel* LblV2;
    Timer* TimTest;
    Timer* Tim1a9;
    Timer* Tim23;
    Timer* TimP;
    Timer* TimFin;
};

// The loading window, the first one the player sees: it loads the dictionary with its
// progress shown, then the two- and three-letter words and the flat word list, and hands over
// to the screen-size check. Frameless; dragging its logo moves it.
class Frm11Dem : public FormWith<Frm11DemControls>, public DicoProgress {
public:
    // Whether "Nouvelle" and "version 2022" show on `date`.
    static bool NewVersionShown(QDate date);

    void TimTest_Timer();
    void Tim1a9_Timer();
    void Tim23_Timer();
    void TimP_Timer();
    void TimFin_Timer();

    // The dictionary's progress.
    void LblInfo2(const std::string& caption) override;
    void LblCharge(const std::string& caption) override;

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;
};
