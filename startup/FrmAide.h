#pragma once

#include "common/qt/FormWindow.h"

#include <QString>
#include <memory>
#include <string>

class QPushButton;
class QTextBrowser;
class QUrl;

// The controls of FrmAide.
struct FrmAideControls {
    QTextBrowser* TxtAide;
    QPushButton* CmdSommaire;
    QPushButton* CmdFerme;
};

// The help window: the game's help, shipped inside the program, in a window of its own that
// works with no browser and no network. It stays open beside the other windows; Escape closes
// it. Its links to sections stay inside it; a web address in it opens in the browser.
class FrmAide : public FormWith<FrmAideControls> {
public:
    // Opens the help at the section `section` (an anchor of the page, its top by default), or
    // shows it there when it is open already.
    void Show(const QString& section);
    // Opens the web address `address` (encoded) for the window of `asking` when it is set, else
    // the help at `section`: the game's pages that a setting may give.
    void OpenOr(const std::string& address, const QString& section, QWidget* asking);

    void TxtAide_AnchorClicked(const QUrl& link);
    void CmdFerme_Click();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;

private:
    // Shows the section `section` at the top of the window.
    void GoTo(const QString& section);
};
