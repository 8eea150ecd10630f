/*
 * Tests MailtoAddress on its own and then the form that tells a friend about the game. The form
 * fills its message from the two first names through TexteMessage and enables sending once the
 * address is edited. Sending goes through the fixture's URL recorder, with a notice when nothing
 * opens, and copying puts the text on the clipboard with a note recorded in messages.shown. The
 * tests also cover its closing ways.
 */
#include "StartupFixture.h"
#include "startup/MailtoAddress.h"
#include "support/qt/UnopenedNoticeText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

TEST(MailtoAddress, EncodesEveryPartSoThatNoTextAddsAField) {
    const struct {
        const char* address;
        const char* subject;
        const char* body;
        const char* cc;
        const char* bcc;
        const char* url;
    } cases[] = {
        {"ami@exemple.fr", "", "", "", "", "mailto:ami@exemple.fr"},
        {"ami@exemple.fr", "", "Salut", "", "", "mailto:ami@exemple.fr?Body=Salut"},
        {"ami@exemple.fr", "Jeu de carrelix", "Ligne 1\nLigne 2", "", "",
         "mailto:ami@exemple.fr?Subject=Jeu%20de%20carrelix&Body=Ligne%201%0D%0ALigne%202"},
        {"", "Sujet", "", "", "", "mailto:?Subject=Sujet"},
        {"a@b.c", "A & B ? C = D # é", "x&bcc=pirate@exemple.fr", "", "",
         "mailto:a@b.c?Subject=A%20%26%20B%20%3F%20C%20%3D%20D%20%23%20%C3%A9"
         "&Body=x%26bcc%3Dpirate%40exemple.fr"},
        {"a@b.c?bcc=x@y.z", "", "", "", "", "mailto:a@b.c%3Fbcc%3Dx@y.z"},
        {"a@b.c", "", "100 %\r\nfin\r\n", "c@d.e", "f@g.h",
         "mailto:a@b.c?Body=100%20%25%0D%0Afin%0D%0A&CC=c@d.e&BCC=f@g.h"},
    };
    // Empty parts are left out, and the rest follow in the order Subject, Body, CC, BCC. An empty
    // address gives "mailto:?". Every &, ?, = and # in the subject or body is percent-encoded, so
    // body text reading "&bcc=" stays in the body. In the address, ? and = are encoded while @ is
    // kept. A bare newline and a CRLF each become %0D%0A, and é becomes its UTF-8 bytes %C3%A9.
    for (const auto& c : cases) {
        const QUrl url = MailtoAddress(QString::fromUtf8(c.address), QString::fromUtf8(c.subject),
                                       QString::fromUtf8(c.body), QString::fromUtf8(c.cc),
                                       QString::fromUtf8(c.bcc));
        EXPECT_TRUE(url.isValid()) << c.url;
        EXPECT_EQ(url.toEncoded().toStdString(), c.url);
    }
}

class FrmMailAmiTest : public StartupTest {
protected:
    const FrmMailAmi::Controls* Open() {
        form.Load();
        return form.Ui();
    }
    // Sends each character as a key click carrying that text, so the box changes as if typed and
    // the form's reactions to typing run; Key_unknown leaves the text alone to do the work.
    static void Type(QLineEdit* box, const QString& text) {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    FrmMailAmi& form = Windows().FrmMailAmi;
};

TEST_F(FrmMailAmiTest, StartsWithItsTextsAndNoMessage) {
    const FrmMailAmi::Controls* ui = Open();
    EXPECT_EQ(form.Widget()->windowTitle(), "Faire connaitre le jeu à un ami");
    EXPECT_EQ(ui->Lbl0->text(), "Vous trouvez ce jeu sympathique et distrayant,\n"
                                "et vous voulez le faire connaitre à un ou une amie.\n"
                                "Remplissez ce formulaire puis cliquez sur ''Envoyer''.");
    EXPECT_EQ(ui->TxtSujet->text(), "Jeu de carrelix");
    EXPECT_TRUE(ui->TxtContenu->toPlainText().isEmpty());
    EXPECT_FALSE(ui->CmdEnvoyer->isEnabled());
    EXPECT_TRUE(ui->CmdCopier->isHidden());
    EXPECT_EQ(ui->CmdEnvoyer->toolTip(), "Envoyer le mail");
}

TEST_F(FrmMailAmiTest, TheMessageIsRebuiltFromTheNamesOverThePlayersEdits) {
    State().AdresseSite = "http://localhost:8080/tavelune/";
    const FrmMailAmi::Controls* ui = Open();
    // One name is enough to fill the message and show the copy button, but Send stays disabled
    // while the address is untouched.
    Type(ui->TxtPrenom2, "Paul");
    EXPECT_FALSE(ui->CmdCopier->isHidden());
    EXPECT_FALSE(ui->CmdEnvoyer->isEnabled());
    Type(ui->TxtPrenom1, "Anne");
    EXPECT_EQ(FrmMailAmi::TexteMessage("Anne", "Paul"),
              "Bonjour Paul,\r\n\r\nJe voudrais te faire connaitre Tavelune, un jeu de carrelix "
              "contre l'ordinateur que je trouve intéressant.\r\n\r\nCi-dessous le lien de "
              "téléchargement pour installer le jeu:\r\nhttp://localhost:8080/tavelune/\r\n\r\n"
              "de la part de Anne.");
    // TexteMessage builds the message with CRLF line ends, and the box holds the same text with
    // plain newlines.
    EXPECT_EQ(
        ui->TxtContenu->toPlainText(),
        QString::fromStdString(FrmMailAmi::TexteMessage("Anne", "Paul")).replace("\r\n", "\n"));

    // Typing in the subject rebuilds the message from the names, so the text set here by hand is
    // replaced.
    ui->TxtContenu->setPlainText("Mon texte");
    Type(ui->TxtSujet, "!");
    EXPECT_TRUE(ui->TxtContenu->toPlainText().startsWith("Bonjour Paul,")) << "edits discarded";
}

TEST_F(FrmMailAmiTest, WithoutASiteTheMessageGivesNoDownloadAddress) {
    // No site address is set in this test, so the message leaves out the download lines and goes
    // straight to the signature.
    EXPECT_EQ(FrmMailAmi::TexteMessage("Anne", "Paul"),
              "Bonjour Paul,\r\n\r\nJe voudrais te faire connaitre Tavelune, un jeu de carrelix "
              "contre l'ordinateur que je trouve intéressant.\r\n\r\nde la part de Anne.");
}

TEST_F(FrmMailAmiTest, SendStaysEnabledOnceTheAddressChanged) {
    const FrmMailAmi::Controls* ui = Open();
    // Send is enabled by an edit to the address, not by its content, so clearing it afterwards
    // leaves Send enabled.
    Type(ui->TxtAdresseMail, "a");
    EXPECT_TRUE(ui->CmdEnvoyer->isEnabled());
    ui->TxtAdresseMail->clear();
    EXPECT_TRUE(ui->CmdEnvoyer->isEnabled());
}

TEST_F(FrmMailAmiTest, SendOpensTheEncodedAddressAndLeavesTheFormOpen) {
    const FrmMailAmi::Controls* ui = Open();
    Type(ui->TxtPrenom2, "Zoé");
    Type(ui->TxtAdresseMail, "zoe@exemple.fr");
    ui->TxtContenu->setPlainText("Salut & à bientôt\nAnne");
    ui->CmdEnvoyer->click();
    ASSERT_EQ(urls.opened.size(), 1u);
    // The body's newline becomes %0D%0A, & becomes %26 and the accents their UTF-8 bytes. The form
    // stays open and no message box is shown.
    EXPECT_EQ(urls.opened[0].toEncoded(), "mailto:zoe@exemple.fr?Subject=Jeu%20de%20carrelix"
                                          "&Body=Salut%20%26%20%C3%A0%20bient%C3%B4t%0D%0AAnne");
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmMailAmiTest, WithoutAMailProgramSendSaysSoAndLeavesTheFormOpen) {
    urls.opens = false;
    const FrmMailAmi::Controls* ui = Open();
    Type(ui->TxtAdresseMail, "zoe@exemple.fr");
    ui->CmdEnvoyer->click();
    // Only the notice's opening, message plus the encoded address and a newline, is checked.
    EXPECT_EQ(
        UnopenedNoticeText().rfind("Impossible d'ouvrir l'adresse :\nmailto:zoe@exemple.fr\n", 0),
        0u);
    EXPECT_TRUE(form.Loaded());
}

TEST_F(FrmMailAmiTest, CopyPutsTheMessageOnTheClipboardAndSaysSo) {
    const FrmMailAmi::Controls* ui = Open();
    Type(ui->TxtPrenom2, "Paul");
    ui->CmdCopier->click();
    // The clipboard gets exactly the box's text, with plain newlines. One note follows, with code
    // 0 and the game's title, and the form stays loaded.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ui->TxtContenu->toPlainText());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Le message a été copié dans le presse-papier.");
    EXPECT_EQ(messages.shown[0].code, 0);
    EXPECT_EQ(messages.shown[0].title, "Tavelune");
    EXPECT_TRUE(form.Loaded());
}

TEST_F(FrmMailAmiTest, CancelAndCloseUnloadItWhileEscapeDoesNothing) {
    Open();
    form.Widget()->show();
    // Escape leaves the form loaded and visible, while Annuler and the window's close each unload
    // it; the second Open loads it again before closing.
    QTest::keyClick(form.Widget(), Qt::Key_Escape);
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Widget()->isVisible());
    form.Ui()->CmdAnnule->click();
    EXPECT_FALSE(form.Loaded());
    Open();
    form.Widget()->close();
    EXPECT_FALSE(form.Loaded());
}

} // namespace
