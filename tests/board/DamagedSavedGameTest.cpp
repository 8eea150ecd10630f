// Opening a saved game whose record was edited by hand or damaged: a record that cannot be
// played is reported (119) and changes nothing, neither the game on the board nor the store.
#include "PlatoFixture.h"
#include "common/qt/ModalLoop.h"
#include "game/SavedGame.h"
#include "savedgames/SavedGameWindows.h"
#include "settings/SettingsStore.h"
#include "support/qt/FileBytes.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// A record as saving writes it, in the file's own notation.
const QByteArray kRecordLines[kSavedGameValues] = {
    "01Type%20partie=0\n",
    "02Nom%20joueur=L\xC3\xA9"
    "a\n",
    "03Lettres%20restantes=ABC\n",
    "04Jetons%20ordi=DEF\n",
    "05Partie%20finie=0\n",
    "06Nombre%20tirages=2\n",
    "07Coup%20en%20cours=1\n",
    "08Points%20joueur=5\n",
    "09Points%20ordinateur=8\n",
    "10Positionjetons=" + QByteArray(225, '-') + "\n",
    "11Jetons%20joueur=abc\xC2\xA7"
    "def\n",
    "12Historique=01 BAS\n",
};

// The record with line `k` replaced by `lines`; k out of range changes nothing.
QByteArray RecordWith(std::size_t k, const QByteArray& lines) {
    // %5C is the encoded backslash of the group Parties\Abime, the same encoding that writes
    // blanks as %20 in the keys.
    QByteArray text = "[Parties%5CAbime]\n";
    // RecordWith(0, "") drops the type line, while a k of kSavedGameValues or more keeps the
    // record as saved.
    for (std::size_t i = 0; i < kSavedGameValues; ++i)
        text += i == k ? lines : kRecordLines[i];
    return text;
}

class DamagedSavedGameTest : public PlatoTest {
protected:
    void SetUp() override {
        PlatoTest::SetUp();
        // The open box opens "Abime".
        SetModalRunner([](QDialog& dialog) {
            FrmBoiteModOuv& box = SavedGames().FrmBoiteModOuv;
            // Any other modal dialog is left without an answer here.
            if (&dialog != box.Widget()) return;
            if (SelectListed(box.Ui()->List1, "Abime"))
                box.Ui()->CmdOuv->click();
            else
                box.Ui()->CmdAnnule->click();
        });
    }
    void TearDown() override {
        SetModalRunner({});
        SavedGames().FrmBoiteModOuv.Unload();
        // The board window keeps the name of the game opened last into its next opening; leaving
        // through "Nouvelle partie" empties it, so the next test starts unnamed.
        frm.Partie().CmdGame_Click();
        PlatoTest::TearDown();
    }

    // Replaces the store by the index entry "Abime" and `record`, as if edited by hand.
    void WriteStore(const QByteArray& record) {
        // The file holds an options group naming Camille, an index listing Abime, the record and a
        // score table, all in the file's own notation.
        WriteBytes(Settings().FileName(),
                   "[Options]\n01NomDuJoueur=Camille\n[Parties]\nAbime=Abime\n" + record +
                       "[Scores%5CClassique]\n1=300    L\n");
        // The store is pointed at the file again so that it takes up the text just written.
        UseSettingsFile(Settings().FileName());
    }
    QByteArray FileText() const { return Bytes(Settings().FileName()); }
};

TEST_F(DamagedSavedGameTest, ARecordThatCannotBePlayedIsReportedAndChangesNothing) {
    struct Case {
        const char* what;
        QByteArray record; // the whole [Parties\Abime] text
        bool opens;
    };
    // The first six cases still open: blanks for %20, CR LF ends, a repeated key where the later 0
    // wins over 5, a line of garbage and an empty key are all borne. Each case after them breaks
    // one value, such as a board of 226 characters where 15 × 15 = 225 are kept.
    const Case cases[] = {
        {"as saved", RecordWith(kSavedGameValues, ""), true},
        {"keys written with plain blanks",
         QByteArray(RecordWith(kSavedGameValues, "")).replace("%20", " "), true},
        {"CR LF line ends", QByteArray(RecordWith(kSavedGameValues, "")).replace("\n", "\r\n"),
         true},
        {"a key twice: the later wins", RecordWith(0, "01Type%20partie=5\n01Type%20partie=0\n"),
         true},
        {"a line of garbage",
         RecordWith(4, "05Partie%20finie=0\n*** ligne abim\xC3\xA9"
                       "e\n"),
         true},
        {"an empty key", RecordWith(4, "05Partie%20finie=0\n=0\n"), true},
        {"no record", "", false},
        {"an empty record", "[Parties%5CAbime]\n", false},
        {"the type absent", RecordWith(0, ""), false},
        {"the type not a number", RecordWith(0, "01Type%20partie=classique\n"), false},
        {"the type huge", RecordWith(0, "01Type%20partie=99999999999999999999\n"), false},
        {"the type as a list", RecordWith(0, "01Type%20partie=0, 1\n"), false},
        {"the draws negative", RecordWith(5, "06Nombre%20tirages=-1\n"), false},
        {"a score huge", RecordWith(7, "08Points%20joueur=99999999999\n"), false},
        {"a score with CR LF", RecordWith(8, "09Points%20ordinateur=8\\r\\n\n"), false},
        {"the board too long", RecordWith(9, "10Positionjetons=" + QByteArray(226, '-') + "\n"),
         false},
        {"the board with a bar", RecordWith(9, "10Positionjetons=|" + QByteArray(224, '-') + "\n"),
         false},
        {"the rack with a control character",
         RecordWith(10, "11Jetons%20joueur=abc\x01"
                        "def\n"),
         false},
        {"the rack with accents", RecordWith(10, "11Jetons%20joueur=\xC3\xA9\xC3\xA9\n"), false},
        {"the bag as a list", RecordWith(2, "03Lettres%20restantes=A, B\n"), false},
        {"the bag absent", RecordWith(2, ""), false},
        {"the bag empty", RecordWith(2, "03Lettres%20restantes=\n"), false},
        {"the computer's rack absent", RecordWith(3, ""), false},
        {"a score out of reach", RecordWith(8, "09Points%20ordinateur=-10000\n"), false},
        {"the game finished twice over", RecordWith(4, "05Partie%20finie=2\n"), false},
    };
    Open();
    frm.Partie().CmdArret_Click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStore(c.record);
        messages.shown.clear();
        // A case that opened leaves CmdArret visible, and CmdArretBis_Click is run then, so every
        // case opens from the same footing.
        if (frm.Partie().Display().CmdArret.Visible) frm.Partie().CmdArretBis_Click();
        // The file, the game's values and its number are taken before opening, to check that a
        // failed opening changes none of them.
        const QByteArray before = FileText();
        const SavedGameRecord shown = SavedGameValues(frm.Partie(), State());
        const std::int16_t games = frm.Partie().Fields().NumeroPartie;
        frm.CmdOuvre_Click();
        // Report 119 is shown exactly for the records that do not open.
        EXPECT_EQ(messages.ReportShown(119), !c.opens);
        // NumeroPartie stays the same even where the record opens.
        EXPECT_EQ(frm.Partie().Fields().NumeroPartie, games);
        EXPECT_TRUE(frm.Widget()->isEnabled());
        EXPECT_FALSE(frm.Partie().Fields().PartieRestauree);
        EXPECT_EQ(FileText(), before) << "opening writes nothing";
        if (c.opens) {
            EXPECT_EQ(frm.Partie().Fields().NomPartie, "Abime");
            EXPECT_EQ(State().NomJoueur, "Léa");
        } else {
            // On failure the game's values match those taken before, and the open button stays
            // usable for another try.
            EXPECT_EQ(SavedGameValues(frm.Partie(), State()), shown) << "the game is as it was";
            EXPECT_TRUE(frm.Ui()->CmdOuvre->isEnabled());
        }
    }
}

} // namespace
