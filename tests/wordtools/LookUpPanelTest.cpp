/*
 * Tests LookUpAddress, which joins a base address and a word into one web address, and the
 * LookUpPanel with its definition tab (box T1, button CmdChercheDef) and web tab (box TxtMot,
 * buttons CmdCherche1 and CmdCherche2). The fixture puts a two-word list and its definitions in
 * the shared start-up state, then builds a panel under a side widget. A callback stands for the
 * board's own label. The tests drive the boxes with keys, pastes, drops and selections. They then
 * check what the boxes show, the answers, and the addresses opened through the `urls` seam after
 * 200 ms of virtual time.
 */
#include "wordtools/LookUpPanel.h"

#include "WordToolsFixture.h"
#include "common/TextLines.h"
#include "support/qt/UnopenedNoticeText.h"
#include "wordtools/LookUpAddress.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The definition tab's answer for a word absent from the list; tests compare LblResult to it
// exactly.
constexpr const char* kNotFound = "Ce mot n'existe pas dans la base de données du logiciel.";

// Each case gives a base, a word and the encoded address expected, or an empty address when the
// result must be invalid. Together the cases cover lower-casing, percent-encoding of path signs (/
// ? # % and blanks), composing an accent typed apart, refusing "." and "..", and refusing any base
// that is not http or https.
TEST(LookUpAddress, AppendsTheWordInLowerCaseAsOneEncodedSegment) {
    const std::string wiki = "https://fr.wikipedia.org/wiki/";
    const struct {
        std::string base;
        const char* word;
        const char* address; // "" when none
    } cases[] = {
        {wiki, "CHAT", "https://fr.wikipedia.org/wiki/chat"},
        {"http://localhost:8080/mots/", "ZYTHUMS", "http://localhost:8080/mots/zythums"},
        {"http://localhost/", "Chat", "http://localhost/chat"},
        {wiki, "", "https://fr.wikipedia.org/wiki/"},
        // Whatever a word holds, it stays one segment of the path.
        {wiki, "A B#", "https://fr.wikipedia.org/wiki/a%20b%23"},
        {wiki, "../X", "https://fr.wikipedia.org/wiki/..%2Fx"},
        {wiki, "X?Y=1&Z", "https://fr.wikipedia.org/wiki/x%3Fy%3D1%26z"},
        {wiki, "ÉTÉ", "https://fr.wikipedia.org/wiki/%C3%A9t%C3%A9"},
        {wiki, "Noël", "https://fr.wikipedia.org/wiki/no%C3%ABl"},
        // An accent typed apart is composed with its letter, as the pages are named.
        {wiki, "E\u0301te\u0301", "https://fr.wikipedia.org/wiki/%C3%A9t%C3%A9"},
        {wiki, "ŒUVRE", "https://fr.wikipedia.org/wiki/%C5%93uvre"},
        {wiki, "%2F", "https://fr.wikipedia.org/wiki/%252f"},
        {wiki, "..", ""},
        {wiki, ".", ""},
        // Only a web address is a base.
        {"file:///tmp/", "CHAT", ""},
        {"javascript:alert(1)//", "CHAT", ""},
        {"fr.wikipedia.org/wiki/", "CHAT", ""},
        {"", "CHAT", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base + " + " + c.word);
        const QUrl url = LookUpAddress(c.base, QString::fromUtf8(c.word));
        // Validity must match whether an address is expected: `*c.address != '\0'` is false only
        // for the empty entries, so "..", "." and the four refused bases must yield an invalid
        // QUrl.
        EXPECT_EQ(url.isValid(), *c.address != '\0');
        if (url.isValid()) {
            // Compared in encoded form, so "ÉTÉ" must give exactly %C3%A9t%C3%A9 and "%2F" must
            // have its % encoded again as %252f.
            EXPECT_EQ(url.toEncoded().toStdString(), c.address);
        }
    }
}

// A board window's side panel with the two tabs, over a small definitions list: CHAT and CHATS.
class LookUpPanelTest : public WordToolsTest {
protected:
    // Every test starts from a word list of CHAT and CHATS only, and from definitions whose
    // answers the tests read as "Petit félin." for CHAT and "Voir CHAT." followed by that text for
    // CHATS.
    void SetUp() override {
        WordToolsTest::SetUp();
        // CRLF-separated lines with one NUL byte after the last line.
        State().ListeMots = TextLines::Own("CHAT\r\nCHATS\r\n" + std::string(1, '\0'));
        State().MaxMots = 1;
        // Two numbered entries under one bracketed heading, followed by three NUL bytes.
        State().LignesDef = TextLines::Own("[Cont]\r\n 1= n\247Petit f\351lin.\r\n"
                                           " 2= n\247Voir CHAT.\r\n" +
                                           std::string(3, '\0'));
        // Open comes last, once the lists are in place; tests that change settings call it again
        // to build a new panel.
        Open();
    }

    // Replacing `side` discards the previous side widget, and the panel created under it goes with
    // it (APendingAddressGoesWithThePanel relies on this). `panel` is therefore a raw pointer that
    // must not be used once `side` is reset or replaced.
    void Open() {
        side = std::make_unique<QWidget>();
        // Stands for the board's definition label: lblDef holds the last text the panel sent and
        // stays empty (nullopt) until it sends any.
        panel = new LookUpPanel(side.get(), [this](const std::string& text) { lblDef = text; });
    }
    const LookUpPanelControls& Ui() const { return panel->Ui(); }
    // Shows the search page and hides the web page before telling the panel, as a tab switch
    // would. Without this call the answer goes to the board's label instead of LblResult
    // (WithTheDefinitionTabHiddenTheAnswerGoesToTheBoardsLabel).
    void ShowDefinitionTab() {
        Ui().PicInternet->hide();
        Ui().PicRecherche->show();
        panel->DefinitionTabOpened();
    }
    void ShowWebTab() {
        Ui().PicRecherche->hide();
        Ui().PicInternet->show();
        panel->WebTabOpened();
    }
    // Each opened URL in encoded form, so comparisons see percent-escapes such as %C3%AB byte for
    // byte.
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const QUrl& url : urls.opened)
            out.push_back(url.toEncoded().toStdString());
        return out;
    }

    // One step of the player's editing in a word box.
    using Edit = std::function<void(QLineEdit*)>;
    // Goes through Type, one key event per character, so a character with no Qt key, such as a
    // combining accent, still arrives as typed input rather than as a paste.
    static Edit Typed(const char* text) {
        return [text](QLineEdit* box) { Type(box, QString::fromUtf8(text)); };
    }
    // Key and Keys click a key or a standard shortcut (Cut, Paste) in the box; Select sets a
    // selection by start and length over the letters shown.
    static Edit Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [key, modifiers](QLineEdit* box) { QTest::keyClick(box, key, modifiers); };
    }
    static Edit Keys(QKeySequence::StandardKey keys) {
        return [keys](QLineEdit* box) { QTest::keySequence(box, keys); };
    }
    static Edit Select(int start, int length) {
        return [start, length](QLineEdit* box) { box->setSelection(start, length); };
    }
    // Reaches the box through the clipboard, as the player's paste would.
    static Edit Pasted(const char* text) {
        return [text](QLineEdit* box) { Paste(box, text); };
    }
    // `text` dropped at the box's right end, after its letters.
    static Edit Dropped(const char* text) {
        // A drag-enter is sent before the drop, as a real drag would do. x = width − 1 puts the
        // drop after the existing letters: after "No", dropping "ël" gives NOEL.
        return [text](QLineEdit* box) {
            // Lives on the stack; both events point to it and are sent synchronously, so it
            // outlives them.
            QMimeData data;
            data.setText(QString::fromUtf8(text));
            QDragEnterEvent enter(QPoint(box->width() - 1, box->height() / 2), Qt::CopyAction,
                                  &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &enter);
            QDropEvent drop(QPointF(box->width() - 1, box->height() / 2.0), Qt::CopyAction, &data,
                            Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &drop);
        };
    }
    // The two addresses the web buttons open for the web tab's word after `edits`, once the box
    // shows `shown`.
    std::vector<std::string> SentAfter(const std::vector<Edit>& edits, const char* shown) {
        // Opening the web tab empties its box (OpeningATabEmptiesItsBoxAndFocusesIt), so every
        // case starts from an empty TxtMot.
        ShowWebTab();
        for (const Edit& edit : edits)
            edit(Ui().TxtMot);
        // Checked before the clicks, so a case fails on what the box shows separately from what is
        // sent.
        EXPECT_EQ(Ui().TxtMot->text().toStdString(), shown);
        // Drops the addresses of earlier cases, so only this case's two remain.
        urls.opened.clear();
        Ui().CmdCherche1->click();
        // Each press waits its 200 ms before the next. A second press within 200 ms would restart
        // the wait and replace the first address, leaving Opened with one entry.
        time.Advance(200);
        Ui().CmdCherche2->click();
        time.Advance(200);
        return Opened();
    }
    // Edits, what the box then shows, and the page the web buttons open for it.
    struct SentCase {
        const char* name;
        std::vector<Edit> edits;
        const char* shown;
        const char* page; // after the base address
    };
    // The default bases in button order: Wiktionary for CmdCherche1, Wikipedia for CmdCherche2.
    static std::vector<std::string> SentPages(const char* page) {
        return {std::string("https://fr.wiktionary.org/wiki/") + page,
                std::string("https://fr.wikipedia.org/wiki/") + page};
    }

    std::unique_ptr<QWidget> side;
    LookUpPanel* panel = nullptr;
    std::optional<std::string> lblDef;
};

// Both boxes get each entry after being cleared. They filter alike, but their lengths differ:
// "anticonstitutionnellement" leaves 12 letters in T1 and 15 in TxtMot. The "dropped" case inserts
// directly, without drag events.
TEST_F(LookUpPanelTest, TheWordBoxesKeepLettersOnlyInUpperCaseHoweverTheyCome) {
    ShowDefinitionTab();
    const struct {
        const char* name;
        std::function<void(QLineEdit*)> enter;
        const char* t1;
        const char* txtMot;
    } cases[] = {
        {"typed", [](QLineEdit* box) { QTest::keyClicks(box, "chat"); }, "CHAT", "CHAT"},
        {"typed junk", [](QLineEdit* box) { Type(box, QString::fromUtf8("c1h -a?t")); }, "CHAT",
         "CHAT"},
        // Accented letters are their plain letters, ligatures two letters.
        {"typed accents", [](QLineEdit* box) { Type(box, QString::fromUtf8("été")); }, "ETE",
         "ETE"},
        {"typed capitals", [](QLineEdit* box) { Type(box, QString::fromUtf8("ÊTRE")); }, "ETRE",
         "ETRE"},
        {"pasted ligature", [](QLineEdit* box) { Paste(box, "\xC5\x93uvre"); }, "OEUVRE", "OEUVRE"},
        {"pasted query", [](QLineEdit* box) { Paste(box, "chat?x=1"); }, "CHATX", "CHATX"},
        {"pasted path", [](QLineEdit* box) { Paste(box, "../a"); }, "A", "A"},
        {"pasted blank and hash", [](QLineEdit* box) { Paste(box, "A B#"); }, "AB", "AB"},
        {"dropped", [](QLineEdit* box) { box->insert(QStringLiteral("z\u00E9\u00E9")); }, "ZEE",
         "ZEE"},
        {"too long", [](QLineEdit* box) { QTest::keyClicks(box, "anticonstitutionnellement"); },
         "ANTICONSTITU", "ANTICONSTITUTIO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (QLineEdit* box : {Ui().T1, Ui().TxtMot}) {
            box->clear();
            c.enter(box);
        }
        EXPECT_EQ(Ui().T1->text().toStdString(), c.t1);
        // LblN counts the letters T1 shows: for "too long" it must read 12, for "typed junk" 4.
        EXPECT_EQ(Ui().LblN->text().toStdString(), std::to_string(Ui().T1->text().size()));
        EXPECT_EQ(Ui().TxtMot->text().toStdString(), c.txtMot);
    }
}

// CmdChercheDef starts enabled before any word, while the web buttons start disabled. isEnabledTo
// is measured against each page, so the hidden page does not matter. In the loop, one letter turns
// all three off and two or more turn them on.
TEST_F(LookUpPanelTest, TheButtonsFollowTheirWordFromTheSecondLetter) {
    EXPECT_TRUE(Ui().CmdChercheDef->isEnabledTo(Ui().PicRecherche)) << "as designed";
    EXPECT_FALSE(Ui().CmdCherche1->isEnabledTo(Ui().PicInternet));
    EXPECT_FALSE(Ui().CmdCherche2->isEnabledTo(Ui().PicInternet));
    EXPECT_EQ(Ui().CmdChercheDef->text(), " Rechercher");
    EXPECT_EQ(Ui().CmdChercheDef->toolTip(), "Rechercher un mot et sa définition");
    EXPECT_EQ(Ui().CmdVerifInternet->text(), "Vérifier la validité du mot sur internet");
    EXPECT_EQ(Ui().CmdVerifInternet->toolTip(), "Vérifier sur internet si le mot est valide");

    for (const auto& [typed, enabled] : {std::pair{"c", false}, {"ch", true}, {"chat", true}}) {
        SCOPED_TRACE(typed);
        Ui().T1->clear();
        QTest::keyClicks(Ui().T1, typed);
        EXPECT_EQ(Ui().CmdChercheDef->isEnabledTo(Ui().PicRecherche), enabled);
        Ui().TxtMot->clear();
        QTest::keyClicks(Ui().TxtMot, typed);
        EXPECT_EQ(Ui().CmdCherche1->isEnabledTo(Ui().PicInternet), enabled);
        EXPECT_EQ(Ui().CmdCherche2->isEnabledTo(Ui().PicInternet), enabled);
    }
}

TEST_F(LookUpPanelTest, AFoundWordShowsItsDefinitionInThePanel) {
    ShowDefinitionTab();
    // Set beforehand so the test can see the panel empty the board's label.
    lblDef = "ancienne";
    QTest::keyClicks(Ui().T1, "chats");
    // Return runs the look-up as the button does.
    QTest::keyClick(Ui().T1, Qt::Key_Return);
    EXPECT_EQ(Ui().LblResult->text(), "CHATS: nom -  Voir CHAT. Petit félin.");
    EXPECT_EQ(Ui().LblNumLigne->text(), "1");
    EXPECT_EQ(lblDef, "") << "the board's own label is emptied";
    EXPECT_TRUE(Ui().CmdVerifInternet->isHidden());
    EXPECT_EQ(State().Message, "");
    // Plain text, so definition text is never read as markup.
    EXPECT_EQ(Ui().LblResult->textFormat(), Qt::PlainText);
}

TEST_F(LookUpPanelTest, WithTheDefinitionTabHiddenTheAnswerGoesToTheBoardsLabel) {
    Ui().T1->setText(QStringLiteral("CHAT"));
    // Called directly, with neither page shown by the fixture.
    panel->CmdChercheDef_Click();
    EXPECT_EQ(lblDef, "CHAT: nom -  Petit félin.");
    EXPECT_EQ(Ui().LblResult->text(), "");
}

TEST_F(LookUpPanelTest, AMissingWordOffersTheWebCheckUntilTheWordChanges) {
    ShowDefinitionTab();
    QTest::keyClicks(Ui().T1, "chat");
    Ui().CmdChercheDef->click();
    EXPECT_EQ(Ui().LblNumLigne->text(), "1");
    Ui().T1->clear();
    QTest::keyClicks(Ui().T1, "chien");
    EXPECT_EQ(Ui().LblNumLigne->text(), "") << "the line number goes with its definition";
    Ui().CmdChercheDef->click();
    EXPECT_EQ(Ui().LblResult->text(), kNotFound);
    EXPECT_FALSE(Ui().CmdVerifInternet->isHidden());

    // The check for a missing word uses the first base (Wiktionary) with the word as typed in
    // lower case.
    Ui().CmdVerifInternet->click();
    time.Advance(200);
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://fr.wiktionary.org/wiki/chien"});

    // Any edit of the word hides the check button and clears the answer.
    QTest::keyClicks(Ui().T1, "s");
    EXPECT_TRUE(Ui().CmdVerifInternet->isHidden());
    EXPECT_EQ(Ui().LblResult->text(), "");
}

TEST_F(LookUpPanelTest, AnotherWordsMissNeverShowsAsThisWordsAnswer) {
    ShowDefinitionTab();
    // Another word's miss message is left over in the shared state; looking up CHAT must replace
    // it with CHAT's answer and clear it.
    State().Message = "Le mot ''CHIEN'' n'existe pas.";
    QTest::keyClicks(Ui().T1, "chat");
    Ui().CmdChercheDef->click();
    EXPECT_EQ(Ui().LblResult->text(), "CHAT: nom -  Petit félin.");
    EXPECT_EQ(State().Message, "");
}

TEST_F(LookUpPanelTest, WithoutDefinitionsTheLookUpSaysTheWordDoesNotExist) {
    // Emptied after the fixture's Open, so the look-up reads the definitions when clicked. It then
    // shows a miss message starting with a newline and leaves State().Message empty.
    State().LignesDef = TextLines();
    ShowDefinitionTab();
    QTest::keyClicks(Ui().T1, "chat");
    Ui().CmdChercheDef->click();
    EXPECT_EQ(Ui().LblResult->text(), "\nLe mot ''CHAT'' n'existe pas.");
    EXPECT_EQ(State().Message, "");
}

TEST_F(LookUpPanelTest, OpeningATabEmptiesItsBoxAndFocusesIt) {
    // Shown so that focusWidget reflects the box that takes focus.
    side->show();
    ShowDefinitionTab();
    QTest::keyClicks(Ui().T1, "chat");
    Ui().CmdChercheDef->click();
    ShowDefinitionTab();
    EXPECT_EQ(Ui().T1->text(), "");
    EXPECT_EQ(Ui().LblResult->text(), "");
    EXPECT_EQ(side->focusWidget(), Ui().T1);
    ShowWebTab();
    QTest::keyClicks(Ui().TxtMot, "chat");
    ShowWebTab();
    EXPECT_EQ(Ui().TxtMot->text(), "");
    EXPECT_EQ(side->focusWidget(), Ui().TxtMot);
}

// One press at 0 ms opens at 200 ms, not 199. Then press 1 at 0 and press 2 at 150 give nothing
// until 350 ms; only press 2's Wikipedia address opens, and 1000 ms later there is still only one.
TEST_F(LookUpPanelTest, TheWebButtonsOpenTheLastAddressPressed200MsLater) {
    ShowWebTab();
    QTest::keyClicks(Ui().TxtMot, "chat");
    Ui().CmdCherche1->click();
    time.Advance(199);
    EXPECT_TRUE(urls.opened.empty());
    time.Advance(1);
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://fr.wiktionary.org/wiki/chat"});

    urls.opened.clear();
    Ui().CmdCherche1->click();
    time.Advance(150);
    Ui().CmdCherche2->click();
    time.Advance(199);
    EXPECT_TRUE(urls.opened.empty()) << "the second press starts the 200 ms again";
    time.Advance(1);
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://fr.wikipedia.org/wiki/chat"});
    time.Advance(1000);
    EXPECT_EQ(urls.opened.size(), 1u);
}

// The boxes show the word's plain letters; the web gets it as the player typed it, accents and
// ligatures kept, in lower case; nothing the box does not show. A word the program writes in
// the box is sent as it is.
TEST_F(LookUpPanelTest, TheWebGetsTheWordShownAsThePlayerTypedIt) {
    // In "ligature cut by the length", œ shows as OE, but only O fits as the 15th letter, so the
    // web gets a plain o. In "very long", 5004 characters leave NOEL plus eleven X, and eleven x
    // follow no%C3%ABl. In "written by the program", setText replaces the typed forms with ETAT.
    const SentCase cases[] = {
        {"Noël", {Typed("Noël")}, "NOEL", "no%C3%ABl"},
        {"été", {Typed("été")}, "ETE", "%C3%A9t%C3%A9"},
        {"capitals", {Typed("ÉTÉ")}, "ETE", "%C3%A9t%C3%A9"},
        {"blanks at either end", {Pasted("  Noël  ")}, "NOEL", "no%C3%ABl"},
        {"ligature", {Pasted("Œuvre")}, "OEUVRE", "%C5%93uvre"},
        {"accents typed apart", {Typed("e\u0301te\u0301")}, "ETE", "%C3%A9t%C3%A9"},
        {"accent typed apart later",
         {Typed("Noel"), Key(Qt::Key_Left), Typed("\u0308")},
         "NOEL",
         "no%C3%ABl"},
        {"first letter deleted",
         {Typed("Noël"), Key(Qt::Key_Home), Key(Qt::Key_Delete)},
         "OEL",
         "o%C3%ABl"},
        {"first of two alike deleted",
         {Typed("eét"), Key(Qt::Key_Home), Key(Qt::Key_Delete)},
         "ET",
         "%C3%A9t"},
        {"letter put first", {Typed("Noël"), Key(Qt::Key_Home), Typed("a")}, "ANOEL", "ano%C3%ABl"},
        {"accented letter retyped plain",
         {Typed("Noël"), Key(Qt::Key_Left), Key(Qt::Key_Backspace), Typed("e")},
         "NOEL",
         "noel"},
        {"all retyped",
         {Typed("été"), [](QLineEdit* box) { box->selectAll(); }, Typed("ete")},
         "ETE",
         "ete"},
        {"a letter the box refuses", {Typed("Straße")}, "STRAE", "strae"},
        {"signs and digits", {Pasted("l'été 2024 !")}, "LETE", "l%C3%A9t%C3%A9"},
        {"address signs", {Pasted("../é?#%2F")}, "EF", "%C3%A9f"},
        {"ligature cut by the length",
         {Typed("abcdefghijklmnœ")},
         "ABCDEFGHIJKLMNO",
         "abcdefghijklmno"},
        {"very long",
         {[](QLineEdit* box) { Paste(box, std::string(5000, 'x').insert(0, "Noël").c_str()); }},
         "NOELXXXXXXXXXXX",
         "no%C3%ABlxxxxxxxxxxx"},
        {"a plain word", {Typed("CHAT")}, "CHAT", "chat"},
        {"written by the program",
         {Typed("été"), [](QLineEdit* box) { box->setText(QStringLiteral("ETAT")); }},
         "ETAT",
         "etat"},
    };
    // SentAfter reopens the web tab for each case, so no typed forms carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SentAfter(c.edits, c.shown), SentPages(c.page));
    }
}

// An edit gives the letters it replaced, those selected or deleted, the forms it typed,
// whatever the letters shown: E typed over the E of Noël is sent as E. A letter whose typed
// form the box does not know, as one copied from the box, is sent as shown.
TEST_F(LookUpPanelTest, AnEditSendsWhatItTypedInPlaceOfTheLettersItReplaced) {
    // Index 2 of the box's NOEL, the letter typed as ë.
    const Edit overE = Select(2, 1); // the E of NOEL, typed ë
    // Worked example: after "été" shows ETE, Left Left puts the cursor after the first E and
    // Shift+Home selects it. E typed there replaces only the first é, so "et%C3%A9" is sent. "cut
    // and pasted back" sends noel because the clipboard holds the shown EL, not ël.
    const SentCase cases[] = {
        {"E typed over the ë of Noël",
         {Typed("Noël"), Key(Qt::Key_Left), Key(Qt::Key_Left, Qt::ShiftModifier), Typed("E")},
         "NOEL",
         "noel"},
        {"E typed over the é before the middle of été",
         {Typed("été"), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Home, Qt::ShiftModifier),
          Typed("E")},
         "ETE",
         "et%C3%A9"},
        {"E typed over the middle of été",
         {Typed("été"), Select(1, 1), Typed("E")},
         "EEE",
         "%C3%A9e%C3%A9"},
        {"E typed over the two letters before the middle of été",
         {Typed("été"), Select(0, 2), Typed("E")},
         "EE",
         "e%C3%A9"},
        {"E typed over the last two letters of Noël",
         {Typed("Noël"), Select(2, 2), Typed("E")},
         "NOE",
         "noe"},
        {"ë deleted then e typed",
         {Typed("Noël"), Key(Qt::Key_Left), Key(Qt::Key_Backspace), Typed("e")},
         "NOEL",
         "noel"},
        {"ë selected, deleted, then E typed",
         {Typed("Noël"), overE, Key(Qt::Key_Delete), Typed("E")},
         "NOEL",
         "noel"},
        {"pasted over a selection", {Typed("Noël"), Select(2, 2), Pasted("EL")}, "NOEL", "noel"},
        {"cut and pasted back",
         {Typed("Noël"), Select(2, 2), Keys(QKeySequence::Cut), Keys(QKeySequence::Paste)},
         "NOEL",
         "noel"},
        {"dropped", {Typed("No"), Dropped("ël")}, "NOEL", "no%C3%ABl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SentAfter(c.edits, c.shown), SentPages(c.page));
    }
}

// The definition look-up and the word list take the plain letters; the web check of a missing
// word, the word as typed.
TEST_F(LookUpPanelTest, TheDefinitionBoxLooksUpPlainLettersAndChecksOnTheWebAsTyped) {
    // The definition box keeps plain letters for the look-up (MotDef) and keeps the typed form for
    // the web check.
    ShowDefinitionTab();
    Type(Ui().T1, QString::fromUtf8("chât"));
    EXPECT_EQ(Ui().T1->text(), "CHAT");
    Ui().CmdChercheDef->click();
    EXPECT_EQ(State().MotDef, "CHAT");
    EXPECT_EQ(Ui().LblResult->text(), "CHAT: nom -  Petit félin.");

    Ui().T1->clear();
    Type(Ui().T1, QString::fromUtf8("Noël"));
    // Four letters shown for Noël, whatever its typed form.
    EXPECT_EQ(Ui().LblN->text(), "4");
    Ui().CmdChercheDef->click();
    EXPECT_EQ(State().MotDef, "NOEL");
    EXPECT_EQ(Ui().LblResult->text(), kNotFound);
    Ui().CmdVerifInternet->click();
    time.Advance(200);
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://fr.wiktionary.org/wiki/no%C3%ABl"});

    // E typed over the E shown for ë, as in the web tab's box.
    Ui().T1->setSelection(2, 1);
    Type(Ui().T1, QStringLiteral("E"));
    // The look-up is run again because the edit hid the check button (as in
    // AMissingWordOffersTheWebCheckUntilTheWordChanges).
    Ui().CmdChercheDef->click();
    urls.opened.clear();
    Ui().CmdVerifInternet->click();
    time.Advance(200);
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://fr.wiktionary.org/wiki/noel"});
}

TEST_F(LookUpPanelTest, TheSiteAddressesComeFromTheSettings) {
    Settings().SaveSetting("Outils", "AdresseValidite", "https://localhost/verifier/");
    Settings().SaveSetting("Outils", "AdresseEncyclopedie", "http://localhost:8080/w/");
    // A new panel is built after the settings are saved, and its buttons open the saved bases.
    Open();
    for (const auto& [word, page] :
         {std::pair{"zoo", "zoo"}, {"Noël", "no%C3%ABl"}, {"été", "%C3%A9t%C3%A9"}}) {
        SCOPED_TRACE(word);
        ShowWebTab();
        Type(Ui().TxtMot, QString::fromUtf8(word));
        urls.opened.clear();
        Ui().CmdCherche1->click();
        time.Advance(200);
        Ui().CmdCherche2->click();
        time.Advance(200);
        EXPECT_EQ(Opened(),
                  (std::vector<std::string>{"https://localhost/verifier/" + std::string(page),
                                            "http://localhost:8080/w/" + std::string(page)}));
    }
}

// Each web button names the site it opens by default, and says what it does on a site chosen
// in the settings; an address the game does not take leaves the default and its name.
TEST_F(LookUpPanelTest, EachWebButtonNamesTheSiteItOpens) {
    // Rows: no settings, the defaults saved explicitly, each custom base alone, both custom, and
    // two refused bases (file:, and a base with a fragment), which keep the default names.
    const char* wiktionary = "Rechercher dans le Wiktionnaire\n(le dictionnaire en ligne)";
    const char* wikipedia = "Rechercher sur Wikipedia\n(l'encyclopédie en ligne)";
    const char* otherCheck = "Vérifier la validité du mot\n(site choisi dans les réglages)";
    const char* otherEncyclopedia =
        "Rechercher dans l'encyclopédie\n(site choisi dans les réglages)";
    const struct {
        const char* validite; // "" leaves the key out
        const char* encyclopedie;
        const char* caption1;
        const char* caption2;
    } cases[] = {
        {"", "", wiktionary, wikipedia},
        {kDefaultAdresseValidite, kDefaultAdresseEncyclopedie, wiktionary, wikipedia},
        {"https://localhost/verifier/", "", otherCheck, wikipedia},
        {"", "http://localhost:8080/w/", wiktionary, otherEncyclopedia},
        {"https://localhost/verifier/", "http://localhost:8080/w/", otherCheck, otherEncyclopedia},
        {"file:///tmp/", "https://localhost/#x", wiktionary, wikipedia},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.validite) + " " + c.encyclopedie);
        // Clears the previous row's keys so each row sees only its own.
        Settings().DeleteSection("Outils");
        if (*c.validite) Settings().SaveSetting("Outils", "AdresseValidite", c.validite);
        if (*c.encyclopedie)
            Settings().SaveSetting("Outils", "AdresseEncyclopedie", c.encyclopedie);
        Open();
        EXPECT_EQ(Ui().CmdCherche1->text().toStdString(), c.caption1);
        EXPECT_EQ(Ui().CmdCherche2->text().toStdString(), c.caption2);
    }
}

TEST_F(LookUpPanelTest, AnAddressNothingOpensIsToldInFrench) {
    // Opening fails. The panel then shows a notice with the address, and messages.shown stays
    // empty because nothing waits for an answer.
    urls.opens = false;
    ShowWebTab();
    QTest::keyClicks(Ui().TxtMot, "chat");
    Ui().CmdCherche2->click();
    time.Advance(200);
    EXPECT_EQ(UnopenedNoticeText(), "Impossible d'ouvrir l'adresse :\n"
                                    "https://fr.wikipedia.org/wiki/chat\n"
                                    "Aucun programme de cet ordinateur ne sait l'ouvrir. Vous "
                                    "pouvez copier l'adresse.");
    EXPECT_TRUE(messages.shown.empty()) << "the notice waits for no answer";
}

// The validity look-up opens the word's page of the French Wiktionary by default: the word in
// lower case, percent-encoded, a word with an accent or a compound written without blanks alike.
TEST_F(LookUpPanelTest, TheValidityLookUpOpensTheWiktionaryByDefault) {
    // With no setting saved, the check base is the default.
    EXPECT_EQ(WordCheckAddress(Settings()), kDefaultAdresseValidite);
    // A hyphen stays as it is in the path; an apostrophe becomes %27.
    const std::pair<const char*, const char*> cases[] = {
        {"ÉTÉ", "https://fr.wiktionary.org/wiki/%C3%A9t%C3%A9"},
        {"PORTEMONNAIE", "https://fr.wiktionary.org/wiki/portemonnaie"},
        {"ARC-EN-CIEL", "https://fr.wiktionary.org/wiki/arc-en-ciel"},
        {"AUJOURD'HUI", "https://fr.wiktionary.org/wiki/aujourd%27hui"},
        {"ŒUVRE", "https://fr.wiktionary.org/wiki/%C5%93uvre"},
    };
    for (const auto& [word, address] : cases)
        EXPECT_EQ(LookUpAddress(WordCheckAddress(Settings()), QString::fromUtf8(word)).toEncoded(),
                  address)
            << word;

    ShowDefinitionTab();
    // PORTEMONNAIE is absent from the list, so the check button appears and opens the Wiktionary
    // page.
    QTest::keyClicks(Ui().T1, "portemonnaie");
    Ui().CmdChercheDef->click();
    Ui().CmdVerifInternet->click();
    time.Advance(200);
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://fr.wiktionary.org/wiki/portemonnaie"});
}

TEST_F(LookUpPanelTest, APendingAddressGoesWithThePanel) {
    ShowWebTab();
    QTest::keyClicks(Ui().TxtMot, "chat");
    Ui().CmdCherche1->click();
    // Resetting side takes the panel with it; the pending address is dropped and nothing opens.
    side.reset();
    time.Advance(1000);
    EXPECT_TRUE(urls.opened.empty());
}

} // namespace
