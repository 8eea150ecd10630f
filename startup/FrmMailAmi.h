#pragma once

#include "common/qt/FormWindow.h"

#include <QString>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The controls of FrmMailAmi.
struct FrmMailAmiControls {
    QPushButton* Foc;
    QLineEdit* TxtPrenom1;
    QLineEdit* TxtPrenom2;
    QLineEdit* TxtAdresseMail;
    QLineEdit* TxtSujet;
    QPlainTextEdit* TxtContenu;
    QPushButton* CmdAnnule;
    QPushButton* CmdEnvoyer;
    QPushButton* CmdCopier;
    QLabel* Lbl0;
    QLabel* Lbl6;
    QLabel* ImgIcone;
};

// The tell-a-friend form: composes a short recommendation from two first names, lets the player
// edit it, and hands it to the mail program as a "mailto:" address or copies it to the
// clipboard. Modal over the new-game dialog; it keeps nothing once closed.
class FrmMailAmi : public FormWith<FrmMailAmiControls> {
public:
    // Loads the form and returns once it is unloaded.
    void ShowModal();

    // The message from the sender's and the friend's first names, lines joined by CR LF.
    static std::string TexteMessage(const std::string& prenom1, const std::string& prenom2);
    // Asks the desktop's mail program to open a new message.
    void EnvoiMail(const QString& address, const QString& subject, const QString& body,
                   const QString& cc, const QString& bcc);

    void CmdEnvoyer_Click();
    void CmdCopier_Click();
    void CmdAnnule_Click();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;

private:
    void RebuildMessage();
};
