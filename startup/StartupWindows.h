#pragma once

#include "startup/Frm10Init.h"
#include "startup/Frm11Dem.h"
#include "startup/FrmAbout.h"
#include "startup/FrmAide.h"
#include "startup/FrmEcranResol.h"
#include "startup/FrmMailAmi.h"
#include "startup/FrmPartie.h"

// The windows of the start-up and set-up, each one object for the whole run, reached through
// its one instance: `Windows().FrmPartie.Load()`.
struct StartupWindows {
    ::Frm10Init Frm10Init;
    ::Frm11Dem Frm11Dem;
    ::FrmEcranResol FrmEcranResol;
    ::FrmPartie FrmPartie;
    ::FrmAbout FrmAbout;
    ::FrmMailAmi FrmMailAmi;
    ::FrmAide FrmAide;
};

StartupWindows& Windows();
