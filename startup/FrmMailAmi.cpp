/*
 * Builds the tell-a-friend form and keeps its message in step with its fields. Any change to
 * either first name, the subject or the address rebuilds the body from TexteMessage and reveals
 * the copy button, and a change to the address also enables "Envoyer". "Envoyer" turns address,
 * subject and body into a mailto address for OpenUrl; "Copier le message" puts the body on the
 * clipboard and confirms it in a message box. ShowModal loads the form and runs the dialog's own
 * loop, so its caller waits until "Annuler" or the close button unloads it.
 */
#include "startup/FrmMailAmi.h"

#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/qt/Clipboard.h"
#include "common/qt/FormDialog.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/PlainText.h"
#include "common/qt/SharpPicture.h"
#include "common/qt/Twips.h"
#include "common/qt/UrlOpener.h"
#include "startup/MailtoAddress.h"
#include "startup/Placement.h"
#include "startup/StartupPictures.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QWidget* FrmMailAmi::BuildControls() {
    auto* window = new FormDialog;
    window->setWindowTitle(QStringLiteral("Faire connaitre le jeu à un ami"));
    // Closing from the caption bar unloads the form, as "Annuler" does.
    window->onClose = [this] { Unload(); };

    auto ui = std::make_unique<Controls>();
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    ui->TxtPrenom1 = new QLineEdit;
    ui->TxtPrenom2 = new QLineEdit;
    ui->TxtAdresseMail = new QLineEdit;
    ui->TxtSujet = new QLineEdit(QStringLiteral("Jeu de carrelix"));
    ui->TxtContenu = new QPlainTextEdit;
    // Tab moves the focus on instead of typing a tab into the body.
    ui->TxtContenu->setTabChangesFocus(true);
    ui->CmdAnnule = new QPushButton(QStringLiteral("Annuler"));
    ui->CmdEnvoyer = new QPushButton(QStringLiteral("Envoyer"));
    ui->CmdEnvoyer->setToolTip(QStringLiteral("Envoyer le mail"));
    // The button is enabled by the first change to the address field and never disabled again,
    // even when the address is emptied afterwards.
    ui->CmdEnvoyer->setEnabled(false);
    ui->CmdCopier = new QPushButton(QStringLiteral("Copier le message"));
    // Hidden until the first rebuild has put a message in the body.
    ui->CmdCopier->hide();
    ui->Lbl0 = PlainLabel(QString());
    ui->Lbl6 = PlainLabel(QStringLiteral(
        "NOTE: nous ne recueillons aucune information, seul votre ami recevra ce message."));
    ui->Lbl6->setWordWrap(true);
    ui->ImgIcone = new QLabel;
    ShowSharp(ui->ImgIcone, FriendPicture);

    auto* top = new QHBoxLayout;
    top->addWidget(ui->ImgIcone, 0, Qt::AlignTop);
    top->addWidget(ui->Lbl0, 1);
    auto* fields = new QFormLayout;
    fields->addRow(PlainLabel(QStringLiteral("Votre prénom:")), ui->TxtPrenom1);
    fields->addRow(PlainLabel(QStringLiteral("Le prénom de votre ami(e):")), ui->TxtPrenom2);
    fields->addRow(PlainLabel(QStringLiteral("L'adresse mail de votre ami(e):")),
                   ui->TxtAdresseMail);
    fields->addRow(PlainLabel(QStringLiteral("Le sujet du message:")), ui->TxtSujet);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui->CmdCopier);
    buttons->addStretch(1);
    buttons->addWidget(ui->CmdAnnule);
    buttons->addWidget(ui->CmdEnvoyer);
    auto* all = new QVBoxLayout(window);
    all->addLayout(top);
    all->addLayout(fields);
    all->addWidget(PlainLabel(QStringLiteral("Contenu du message (modifiable):")));
    all->addWidget(ui->TxtContenu, 1);
    all->addWidget(ui->Lbl6);
    all->addLayout(buttons);
    window->resize(560, 520);

    // Each of these rebuilds the whole body, so edits the player made to it are lost when a name
    // or the subject changes afterwards.
    for (QLineEdit* name : {ui->TxtPrenom1, ui->TxtPrenom2, ui->TxtSujet})
        QObject::connect(name, &QLineEdit::textChanged, window, [this] { RebuildMessage(); });
    QObject::connect(ui->TxtAdresseMail, &QLineEdit::textChanged, window, [this] {
        RebuildMessage();
        ui_->CmdEnvoyer->setEnabled(true);
    });
    QObject::connect(ui->CmdEnvoyer, &QPushButton::clicked, window, [this] { CmdEnvoyer_Click(); });
    QObject::connect(ui->CmdCopier, &QPushButton::clicked, window, [this] { CmdCopier_Click(); });
    QObject::connect(ui->CmdAnnule, &QPushButton::clicked, window, [this] { CmdAnnule_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmMailAmi::FormLoad() {
    const std::string& br = State().SautLigne;
    QWidget* window = Widget();
    PlaceCentred(window);
    // The introduction's lines are joined by the program's line break, SautLigne, as the message's
    // are.
    ui_->Lbl0->setText(ShownText("Vous trouvez ce jeu sympathique et distrayant," + br +
                                 "et vous voulez le faire connaitre à un ou une amie." + br +
                                 "Remplissez ce formulaire puis cliquez sur ''Envoyer''."));
}

void FrmMailAmi::ShowModal() {
    Load();
    // exec runs a nested event loop and returns only when the dialog closes; the cast relies on
    // BuildControls having made a FormDialog.
    static_cast<QDialog*>(Widget())->exec();
}

// Example: prenom1 "Paul", prenom2 "Marie" and no site give "Bonjour Marie," then a blank line,
// the sentence about Tavelune, a blank line and "de la part de Paul."; with a site, the download
// line, the address and a blank line come before "de la part de". Empty names leave "Bonjour ,"
// and "de la part de .".
std::string FrmMailAmi::TexteMessage(const std::string& prenom1, const std::string& prenom2) {
    const ProgramState& s = State();
    const std::string& br = s.SautLigne;
    // Without a site there is no download address to give.
    const std::string download =
        s.AdresseSite.empty() ? std::string()
                              : "Ci-dessous le lien de téléchargement pour installer le jeu:" + br +
                                    s.AdresseSite + br + br;
    return "Bonjour " + prenom2 + "," + br + br +
           "Je voudrais te faire connaitre Tavelune, un jeu de carrelix contre l'ordinateur que "
           "je trouve intéressant." +
           br + br + download + "de la part de " + prenom1 + ".";
}

void FrmMailAmi::RebuildMessage() {
    // The body is built only from the two first names; the subject and the address take no part in
    // it.
    ui_->TxtContenu->setPlainText(ShownText(TexteMessage(ui_->TxtPrenom1->text().toStdString(),
                                                         ui_->TxtPrenom2->text().toStdString())));
    ui_->CmdCopier->show();
}

void FrmMailAmi::EnvoiMail(const QString& address, const QString& subject, const QString& body,
                           const QString& cc, const QString& bcc) {
    // CmdEnvoyer passes empty cc and bcc; MailtoAddress encodes all five into one address for the
    // desktop to open.
    OpenUrl(MailtoAddress(address, subject, body, cc, bcc), Widget());
}

void FrmMailAmi::CmdEnvoyer_Click() {
    EnvoiMail(ui_->TxtAdresseMail->text(), ui_->TxtSujet->text(), ui_->TxtContenu->toPlainText(),
              QString(), QString());
}

void FrmMailAmi::CmdCopier_Click() {
    ui_->Foc->setFocus();
    SetClipboardText(ui_->TxtContenu->toPlainText().toStdString());
    // MsgBox shows the text left in State().Message, so the message is stored first.
    State().Message = "Le message a été copié dans le presse-papier.";
    MsgBox(kBoxOk);
}

void FrmMailAmi::CmdAnnule_Click() {
    Unload();
}
