/*
 * Drives the game-setup dialog through its own widgets on a virtual clock, and checks what it
 * writes into the shared program state. Each test loads the dialog from the default options and
 * the stored name "Zoé", then acts on it by clicks, typed keys, pastes or window closes. It then
 * reads back the controls, the program state, the scripted message boxes and the fixture's count
 * of board loads. The dialog appears only when the virtual clock reaches its start timer, so tests
 * that need its shown behaviour call TimDeb_Timer directly. Confirming hands over to the board and
 * unloads the dialog; every refusal leaves it loaded.
 */
#include "DefaultOptions.h"
#include "StartupFixture.h"
#include "common/VirtualTime.h"
#include "startup/OptionsCodec.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

class FrmPartieTest : public StartupTest {
protected:
    // Each test starts from the default options and the name "Zoé", which is long enough to start
    // a game.
    void SetUp() override {
        StartupTest::SetUp();
        SetDefaultOptions(State());
        State().NomJoueur = "Zoé";
    }

    // Loading rebuilds the controls, so tests take a fresh pointer from every Open rather than
    // keeping an earlier one.
    const FrmPartie::Controls* Open() {
        dialog.Load();
        return dialog.Ui();
    }
    // Types `name` into the cleared name box, key by key (accented letters included).
    void Type(const QString& name) {
        QLineEdit* box = dialog.Ui()->TxtNom;
        box->clear();
        // One key event per character, with Qt::Key_unknown and the character as its text, makes
        // the dialog's typing filter judge each letter on its own; pasting takes another route,
        // checked apart.
        for (QChar c : name)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // isEnabledTo the dialog's own widget ignores whether the dialog is shown or enabled, so it
    // checks only what the dialog sets on this control.
    bool Enabled(const QWidget* control) const { return control->isEnabledTo(dialog.Widget()); }

    // A reference into the fixture's windows, so repeated Open and Unload calls in one test act on
    // the same dialog object.
    FrmPartie& dialog = Windows().FrmPartie;
    // Timers move only when a test calls Advance; the first test relies on this to watch the start
    // timer.
    VirtualTime time;
};

// Loading arms the start timer without showing the window; it appears on the hundredth
// millisecond.
TEST_F(FrmPartieTest, IsShownATenthOfASecondAfterLoading) {
    const FrmPartie::Controls* ui = Open();
    EXPECT_EQ(dialog.Widget()->windowTitle(), "JEU DE CARRELIX");
    EXPECT_FALSE(dialog.Widget()->isVisible());
    EXPECT_TRUE(ui->TimDeb->Active());
    // One millisecond short of the timer, the dialog is still hidden.
    time.Advance(99);
    EXPECT_FALSE(dialog.Widget()->isVisible());
    time.Advance(1);
    ASSERT_TRUE(dialog.Widget()->isVisible());
    EXPECT_EQ(ui->TxtNom->text(), "Zoé");
    EXPECT_EQ(ui->Lbl0->text(), "Nom du joueur");
}

// Typed text loses '*', '<', '>', '/' and the capitals 'À', 'É' and 'Ç', while lower-case accents,
// hyphens, spaces and digits stay; "<b>x</b>" keeps only "bxb".
TEST_F(FrmPartieTest, NamesKeepOnlyTheAllowedCharacters) {
    Open();
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Zoé*"), QStringLiteral("Zoé")},
        {QStringLiteral("À"), QString()},
        {QStringLiteral("ÉRIC"), QStringLiteral("RIC")},
        {QStringLiteral("Jean-Luc 2"), QStringLiteral("Jean-Luc 2")},
        {QStringLiteral("<b>x</b>"), QStringLiteral("bxb")},
        {QStringLiteral("Anaïs Çà"), QStringLiteral("Anaïs à")},
    };
    // The name box is cleared by Type, so each case is judged alone.
    for (const auto& [typed, kept] : cases) {
        Type(typed);
        EXPECT_EQ(dialog.Ui()->TxtNom->text(), kept) << typed.toStdString();
    }
    // A paste is cut to eleven characters, then filtered.
    for (const auto& [pasted, kept] :
         {std::pair{QStringLiteral("ABCDEFGHIJKLMNO"), QStringLiteral("ABCDEFGHIJK")},
          std::pair{QStringLiteral("a*b*c*d*e*f*g*h"), QStringLiteral("abcdef")}}) {
        // For "a*b*c*d*e*f*g*h" the first eleven characters are "a*b*c*d*e*f", and dropping the
        // stars leaves "abcdef"; filtering before cutting would have kept all eight letters.
        dialog.Ui()->TxtNom->clear();
        QGuiApplication::clipboard()->setText(pasted);
        dialog.Ui()->TxtNom->paste();
        EXPECT_EQ(dialog.Ui()->TxtNom->text(), kept) << pasted.toStdString();
    }
}

// Only the first match is removed or replaced, and an empty pattern changes nothing.
TEST(FrmPartieText, sChangeCaractereReplacesTheFirstOccurrence) {
    EXPECT_EQ(FrmPartie::sChangeCaractere("a*b*", "*", ""), "ab*");
    EXPECT_EQ(FrmPartie::sChangeCaractere("abc", "", "x"), "abc");
    // Removing a space from three spaces gives them back whole, whereas a tab is removed from "
    // \t"; spaces are handled apart from other characters.
    EXPECT_EQ(FrmPartie::sChangeCaractere("   ", " ", ""), "   ");
    EXPECT_EQ(FrmPartie::sChangeCaractere(" \t", "\t", ""), " ");
}

// A one-letter name disables both play buttons, hides Pic2 and changes the prompt, yet Enter still
// tries to play and is refused.
TEST_F(FrmPartieTest, ANameOfOneCharacterCannotStartAGame) {
    const FrmPartie::Controls* ui = Open();
    EXPECT_TRUE(Enabled(ui->CmdQ));
    EXPECT_FALSE(ui->Pic2->isHidden());
    // Fires the start timer directly instead of advancing the clock.
    dialog.TimDeb_Timer();
    Type("Z");
    EXPECT_FALSE(Enabled(ui->CmdQ));
    EXPECT_FALSE(Enabled(ui->CmdOpen));
    EXPECT_TRUE(ui->Pic2->isHidden());
    EXPECT_EQ(ui->Lbl0->text(), "Quel est votre nom ?");
    // The refusal shows one box with code 64, keeps the dialog loaded and never loads the board.
    QTest::keyClick(ui->TxtNom, Qt::Key_Return);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Vous devez donner un nom de joueur.      ");
    EXPECT_EQ(messages.shown[0].code, 64);
    EXPECT_TRUE(dialog.Loaded());
    EXPECT_EQ(boardLoads, 0);
}

// Enter plays like CmdQ: OuvrirPartie is cleared from 255 to 0, whereas CmdOpen leaves 255 there.
TEST_F(FrmPartieTest, EnterPlaysWithAValidName) {
    const FrmPartie::Controls* ui = Open();
    dialog.TimDeb_Timer();
    State().OuvrirPartie = 255;
    QTest::keyClick(ui->TxtNom, Qt::Key_Return);
    EXPECT_EQ(boardLoads, 1);
    EXPECT_EQ(State().OuvrirPartie, 0);
    EXPECT_FALSE(dialog.Loaded());
}

// An empty stored name disables play at once with the first prompt; the start timer then switches
// to the second prompt.
TEST_F(FrmPartieTest, AnEmptyNameAsksForOneWhenShown) {
    State().NomJoueur.clear();
    const FrmPartie::Controls* ui = Open();
    EXPECT_EQ(ui->Lbl0->text(), "Quel est votre nom ?");
    EXPECT_FALSE(Enabled(ui->CmdQ));
    dialog.TimDeb_Timer();
    EXPECT_EQ(ui->Lbl0->text(), "Donnez un nom de joueur:");
}

// The access word is QXAJ unless a setting gives another; typing it in any case sets Sesame in
// capitals. Sesame keeps that value when a later name is confirmed.
TEST_F(FrmPartieTest, TheAccessWordComesFromItsSettingAndStaysForTheRun) {
    Open();
    Type("qxaj");
    EXPECT_EQ(State().Sesame, "QXAJ");
    Type("Paul");
    dialog.Ui()->CmdQ->click();
    EXPECT_EQ(State().NomJoueurSaisi, "Paul");
    EXPECT_EQ(State().Sesame, "QXAJ");

    // A stored name equal to the word sets it as the dialog loads.
    State() = ProgramState{};
    State().NomJoueur = "QXAJ";
    Open();
    EXPECT_EQ(State().Sesame, "QXAJ");
    dialog.Unload();

    // Another word in the setting: the default one opens nothing.
    State() = ProgramState{};
    // ReadHiddenSettings rereads Outils/MotAcces, so the saved word replaces QXAJ as the only word
    // that sets Sesame.
    Settings().SaveSetting("Outils", "MotAcces", "ZORRO");
    ReadHiddenSettings(Settings());
    State().NomJoueur = "Paul";
    Open();
    Type("QXAJ");
    EXPECT_EQ(State().Sesame, "");
    Type("Zorro");
    EXPECT_EQ(State().Sesame, "ZORRO");

    // An empty word: nothing opens the tools mode, the empty name included.
    State() = ProgramState{};
    // With an empty word nothing sets Sesame; the empty name is typed first, so a match on empty
    // text would show.
    Settings().SaveSetting("Outils", "MotAcces", "");
    ReadHiddenSettings(Settings());
    Type("");
    Type("QXAJ");
    EXPECT_EQ(State().Sesame, "");
    EXPECT_FALSE(State().IsAccessWord(State().Sesame)) << "the board's own comparison";
}

// Type 0 enables every group, type 1 (Duplicate) drops who starts and the balanced draw, and type
// 2 (training) keeps only the balanced draw.
TEST_F(FrmPartieTest, TheGameTypeEnablesTheControlsThatSuitIt) {
    const struct {
        int type;
        bool whoStarts, strength, timing, balanced;
    } cases[] = {
        {0, true, true, true, true},
        {1, false, true, true, false},
        {2, false, false, false, true},
    };
    const FrmPartie::Controls* ui = Open();
    // The timer box is ticked first, to show that choosing training unticks it.
    ui->ChkTemps->setChecked(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ui->OptTypPartie[static_cast<std::size_t>(c.type)]->click();
        for (QRadioButton* button : ui->OptCommence)
            EXPECT_EQ(Enabled(button), c.whoStarts);
        // Only buttons 0, 2 and 4 are checked, because 1 and 3 stay hidden whatever the type.
        for (std::size_t level : {0, 2, 4})
            EXPECT_EQ(Enabled(ui->OptForce[level]), c.strength);
        EXPECT_EQ(Enabled(ui->ChkTemps), c.timing);
        EXPECT_EQ(Enabled(ui->ChkEqui), c.balanced);
        EXPECT_TRUE(ui->OptForce[1]->isHidden() && ui->OptForce[3]->isHidden());
    }
    // Training untimed the game; going back leaves it untimed.
    EXPECT_FALSE(ui->ChkTemps->isChecked());
    // The time list follows the tick box, not the game type.
    EXPECT_FALSE(Enabled(ui->CmbTemps));
    ui->OptTypPartie[0]->click();
    EXPECT_FALSE(ui->ChkTemps->isChecked());
    EXPECT_TRUE(Enabled(ui->ChkTemps));
}

// Loading a stored timed training game differs from clicking training: the tick stays and the time
// list stays enabled, only the box is locked, and confirming writes "yes" back.
TEST_F(FrmPartieTest, ATimedTrainingGameStaysTickedThoughDisabled) {
    State().TypePartie = GameType::Entrainement;
    State().ChronoPartie = "yes";
    const FrmPartie::Controls* ui = Open();
    EXPECT_TRUE(ui->ChkTemps->isChecked());
    EXPECT_FALSE(Enabled(ui->ChkTemps));
    EXPECT_TRUE(Enabled(ui->CmbTemps));
    ui->CmdQ->click();
    EXPECT_EQ(State().ChronoPartie, "yes");
    EXPECT_EQ(State().TypePartie, GameType::Entrainement);
}

// Stored strengths 1 to 5 select buttons 0 to 4 and are written back as button plus one. Stored 0,
// 7 and -1 select button 0 and come back as 1.
TEST_F(FrmPartieTest, StoredChoicesSelectTheirButtonsAndOutOfRangeOnesTheFirst) {
    const struct {
        int difficulte, selected, stored;
    } strengths[] = {{0, 0, 1}, {1, 0, 1}, {2, 1, 2}, {3, 2, 3},
                     {4, 3, 4}, {5, 4, 5}, {7, 0, 1}, {-1, 0, 1}};
    for (const auto& c : strengths) {
        SCOPED_TRACE("strength " + std::to_string(c.difficulte));
        State().Difficulte = static_cast<std::int16_t>(c.difficulte);
        EXPECT_EQ(Open()->Force->checkedId(), c.selected);
        dialog.Ui()->CmdQ->click();
        EXPECT_EQ(State().Difficulte, c.stored);
    }
    // Who starts and the game type select their own button for 0 to 2; 3 and -1 select button 0
    // and are written back as 0.
    const struct { int value, selected; } choices[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    for (const auto& c : choices) {
        SCOPED_TRACE("choice " + std::to_string(c.value));
        State().PremierTour = c.value;
        // Both groups are given the same number, so an out-of-range value reaches each of them.
        State().TypePartie = GameTypeOf(c.value);
        const FrmPartie::Controls* ui = Open();
        EXPECT_EQ(ui->Commence->checkedId(), c.selected);
        EXPECT_EQ(ui->TypPartie->checkedId(), c.selected);
        ui->CmdQ->click();
        EXPECT_EQ(State().PremierTour, c.selected);
        EXPECT_EQ(State().TypePartie, GameTypeOf(c.selected));
    }
}

// The visible buttons 0, 2 and 4 store levels 1, 3 and 5, and a stored 3 checks button 2, whose
// label reads level 2.
TEST_F(FrmPartieTest, TheVisibleStrengthButtonsGiveLevelsOneThreeAndFive) {
    for (const auto& [button, level] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{4, 5}}) {
        const FrmPartie::Controls* ui = Open();
        ui->OptForce[static_cast<std::size_t>(button)]->click();
        ui->CmdQ->click();
        EXPECT_EQ(State().Difficulte, level);
    }
    State().Difficulte = 3;
    EXPECT_EQ(Open()->OptForce[2]->text(), "Niveau 2, moyen.");
    EXPECT_TRUE(dialog.Ui()->OptForce[2]->isChecked());
}

// kSecondes and kTemps run in step over the eleven entries. Each stored time selects its entry,
// and choosing the next one (10 wraps to 0) stores that entry's seconds.
TEST_F(FrmPartieTest, TheThinkTimeListMatchesSecondsAndRepairsAZeroTime) {
    for (std::size_t i = 0; i < FrmPartie::kSecondes.size(); ++i) {
        State().Chronometrage = FrmPartie::kSecondes[i];
        const FrmPartie::Controls* ui = Open();
        EXPECT_EQ(ui->CmbTemps->currentIndex(), static_cast<int>(i));
        EXPECT_EQ(ui->CmbTemps->currentText().toStdString(), FrmPartie::kTemps[i]);
        ui->CmbTemps->setCurrentIndex(static_cast<int>((i + 1) % 11));
        ui->CmdQ->click();
        EXPECT_EQ(State().Chronometrage, FrmPartie::kSecondes[(i + 1) % 11]);
    }
    // A time not in the list selects nothing and is kept as it is. Zero or a negative time selects
    // entry 4, whose 120 seconds are stored.
    const struct {
        int stored, selected, kept;
    } others[] = {{100, -1, 100}, {0, 4, 120}, {-30, 4, 120}, {700, -1, 700}};
    for (const auto& c : others) {
        State().Chronometrage = c.stored;
        EXPECT_EQ(Open()->CmbTemps->currentIndex(), c.selected) << c.stored;
        dialog.Ui()->CmdQ->click();
        EXPECT_EQ(State().Chronometrage, c.kept);
    }
}

// Every control is moved off its default and CmdOpen confirms. LettresReste and Equilibrage are
// written as their boxes change; all the others are written on unloading.
TEST_F(FrmPartieTest, UnloadingCopiesEveryChoiceAndHandsOverToTheBoard) {
    const FrmPartie::Controls* ui = Open();
    Type("Léa");
    ui->OptTypPartie[1]->click();
    ui->OptForce[4]->click();
    // Type 1 allows timing, so the click ticks the box and entry 10 gives the 600 seconds checked
    // below.
    ui->ChkTemps->click();
    ui->CmbTemps->setCurrentIndex(10);
    ui->ChkMess->click();
    ui->ChkSons->click();
    ui->ChrDuree->click();
    ui->ChkLetReste->click();
    EXPECT_EQ(State().LettresReste, 0) << "written at once";
    ui->ChkEqui->setChecked(false);
    EXPECT_FALSE(State().Equilibrage) << "written at once";
    ui->OptCommence[2]->setChecked(true);
    ui->CmdOpen->click();

    const ProgramState& s = State();
    EXPECT_EQ(boardLoads, 1);
    // CmdOpen leaves 255 in OuvrirPartie for the board.
    EXPECT_EQ(s.OuvrirPartie, 255);
    EXPECT_EQ(s.NomJoueur, "Léa");
    EXPECT_EQ(s.NomJoueurSaisi, "Léa");
    EXPECT_EQ(s.TypePartie, GameType::Duplicate);
    EXPECT_EQ(s.Difficulte, 5);
    EXPECT_EQ(s.ChronoPartie, "yes");
    EXPECT_EQ(s.Chronometrage, 600);
    EXPECT_EQ(s.PremierTour, 2);
    EXPECT_EQ(s.AffichMessage, "Non");
    EXPECT_FALSE(s.SonsOK);
    EXPECT_FALSE(s.DureePartie);
    EXPECT_FALSE(dialog.Loaded());
}

// The name last confirmed, NomJoueurSaisi, is proposed over a changed NomJoueur. A second load
// rebuilds the time list with eleven entries, not twice as many.
TEST_F(FrmPartieTest, TheConfirmedNameIsProposedAgainAndTheControlsAreRebuilt) {
    State().NomJoueurSaisi = "Léa";
    const FrmPartie::Controls* ui = Open();
    EXPECT_EQ(ui->TxtNom->text(), "Léa");
    ui->CmdQ->click();
    State().NomJoueur = "Partie sauvée";
    ui = Open();
    EXPECT_EQ(ui->TxtNom->text(), "Léa");
    EXPECT_EQ(ui->CmbTemps->count(), 11);
}

// No leaves every control as it was. Yes resets the controls and the program state to the defaults
// with "Le joueur", yet nothing is written to the Options section.
TEST_F(FrmPartieTest, TheDefaultsAreAppliedOnYesWithoutWritingTheStore) {
    State().ChronoPartie = "yes";
    State().TypePartie = GameType::Entrainement;
    State().SonsOK = false;
    const FrmPartie::Controls* ui = Open();
    // An empty name, unlike the default, lets the No answer show that nothing changed.
    Type("");
    messages.answers = {kAnswerNo};
    ui->CmdDefaut->click();
    EXPECT_EQ(messages.shown.back().text, "Appliquer les options par défaut ?      ");
    EXPECT_EQ(messages.shown.back().code, 4);
    EXPECT_EQ(ui->TxtNom->text(), "");
    EXPECT_EQ(ui->TypPartie->checkedId(), 2);

    messages.answers = {kAnswerYes};
    ui->CmdDefaut->click();
    const ProgramState& s = State();
    EXPECT_EQ(ui->TxtNom->text(), "Le joueur");
    EXPECT_EQ(ui->TypPartie->checkedId(), 0);
    EXPECT_EQ(ui->Force->checkedId(), 0);
    EXPECT_EQ(ui->Commence->checkedId(), 1);
    EXPECT_EQ(ui->CmbTemps->currentText(), "02:00");
    EXPECT_FALSE(ui->ChkTemps->isChecked());
    EXPECT_TRUE(ui->ChkMess->isChecked() && ui->ChkSons->isChecked() && ui->ChrDuree->isChecked() &&
                ui->ChkEqui->isChecked() && ui->ChkLetReste->isChecked());
    ExpectDefaultOptions(s, "Le joueur");
    EXPECT_TRUE(Settings().GetAllSettings("Options").empty());
}

// On a screen too small for the board, both play buttons show the same refusal with code 64 and
// keep the dialog loaded, though CmdOpen still sets 255 first. Closing is refused too, which makes
// the third box.
TEST_F(FrmPartieTest, ASmallScreenRefusesToPlayOrOpenButLetsThePlayerQuit) {
    State().EcranTropPetit = 1;
    const FrmPartie::Controls* ui = Open();
    for (auto [button, ouvrir] : {std::pair{ui->CmdQ, 0}, std::pair{ui->CmdOpen, 255}}) {
        button->click();
        EXPECT_EQ(messages.shown.back().text,
                  "La taille de votre écran ne permet pas d'afficher le plateau de jeu.");
        EXPECT_EQ(messages.shown.back().code, 64);
        EXPECT_EQ(State().OuvrirPartie, ouvrir);
    }
    dialog.Widget()->close();
    EXPECT_EQ(messages.shown.size(), 3u);
    EXPECT_TRUE(dialog.Loaded());
    EXPECT_EQ(boardLoads, 0);
    // The quit button and a direct call of its handler each end the program without loading the
    // board.
    ExpectRealEnd([&] { ui->CmdQuitte->click(); });
    ExpectEnd([&] { dialog.CmdQuitte_Click(); });
    EXPECT_EQ(boardLoads, 0) << "quitting writes nothing and loads nothing";
}

// Escape neither closes the window nor checks the name. Closing runs the same check as Enter: it
// refuses a one-letter name and keeps the window, and with a valid name it loads the board without
// touching OuvrirPartie.
TEST_F(FrmPartieTest, CloseChecksLikeEnterAndEscapeDoesNothing) {
    Open();
    dialog.Widget()->show();
    QTest::keyClick(dialog.Widget(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.Widget()->isVisible());
    EXPECT_TRUE(messages.shown.empty());

    Type("Z");
    dialog.Widget()->close();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Vous devez donner un nom de joueur.      ");
    EXPECT_TRUE(dialog.Widget()->isVisible());

    Type("Zoé");
    State().OuvrirPartie = 255;
    dialog.Widget()->close();
    EXPECT_EQ(boardLoads, 1);
    EXPECT_EQ(State().OuvrirPartie, 255) << "the close keeps the earlier choice";
    EXPECT_EQ(State().NomJoueurSaisi, "Zoé");
    EXPECT_FALSE(dialog.Loaded());
}

// There is no picture at index 4. Every other picture shows its own help text, with code 64 and
// the title Tavelune.
TEST_F(FrmPartieTest, EachHelpPictureShowsItsText) {
    const FrmPartie::Controls* ui = Open();
    EXPECT_EQ(ui->ImgInfo[4], nullptr);
    const std::pair<std::size_t, std::string> cases[] = {
        {0, "Option 1 : le joueur et l'ordinateur ont leurs propres lettres et jouent chacun à "
            "leur tour.\r\n\r\nOption 2 : le joueur et l'ordinateur ont les mêmes lettres et "
            "jouent chaque coup.\r\nSeul le mot le plus payant est retenu pour la grille.\r\n\r\n"
            "Option 3 : le joueur joue tous les coups, essayant d'obtenir le meilleur pointage "
            "possible.      "},
        {1,
         "\r\nPermet de supprimer l'affichage à l'écran, de certains messages répétitifs.      "},
        {2, "Si la partie est de type classique, contre l'ordinateur,      \r\nvous pouvez "
            "décider qui commence la partie."},
        {3, "En mode classique et entraînement, au premier tour, vous      \r\npouvez équilibrer "
            "le tirage des voyelles et des consonnes\r\n(trois voyelles et quatre consonnes)."},
        {5, "Si vous décochez cette case, les lettres (jetons) qui\r\nrestent à tirer ne seront "
            "pas affichés."},
    };
    for (const auto& [index, text] : cases) {
        ui->ImgInfo[index]->click();
        EXPECT_EQ(messages.shown.back().text, text);
        EXPECT_EQ(messages.shown.back().code, 64);
        EXPECT_EQ(messages.shown.back().title, "Tavelune");
    }
}

TEST_F(FrmPartieTest, TheFriendPictureOpensTheMailFormModally) {
    const FrmPartie::Controls* ui = Open();
    bool modal = false;
    // The mail form runs modally, so the click returns only once it is closed. This zero-delay
    // timer, queued before the click, runs inside that modal loop, records whether the form is
    // loaded, modal and shown, and then cancels it.
    QTimer::singleShot(0, [&] {
        FrmMailAmi& mail = Windows().FrmMailAmi;
        modal = mail.Loaded() && mail.Widget()->isModal() && mail.Widget()->isVisible();
        if (mail.Loaded()) mail.Ui()->CmdAnnule->click();
    });
    ui->ImgAmi->click();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(Windows().FrmMailAmi.Loaded());
    EXPECT_TRUE(dialog.Loaded());
}

} // namespace
