/*
 * Checks how a looked-up word's definition is found, expanded and shown. Load writes a word list
 * and a "[Cont]" definition resource into the program state. Show sets MotDef and calls
 * ShowRecordDefinition with a RecordedLabels, which records every label call. The tests then read
 * those labels, the state fields NatureDef, TexteDef and Message, and the reports captured by
 * SeamsTest. Whether the look-up panel is visible decides which labels get the text.
 */
#include "lexicon/Definition.h"

#include "common/ProgramState.h"
#include "common/TextLines.h"
#include "game/RecordDefinition.h"
#include "support/Seams.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each override keeps only the last caption it gets. An optional left empty means the label was
// never set, so a test can tell a label that was skipped from one set to "". The tests below show
// the split: with panelVisible true the text goes to the result and line labels and def is set to
// "", and with it false only def is written.
class RecordedLabels : public DefinitionLabels {
public:
    void LblDef(const std::string& caption) override { def = caption; }
    void LblResult(const std::string& caption) override { result = caption; }
    void LblNumLigne(const std::string& caption) override { line = caption; }
    void ShowCmdVerifInternet() override { webButtonShown = true; }
    bool LookUpPanelVisible() const override { return panelVisible; }

    bool panelVisible = false;
    std::optional<std::string> def;
    std::optional<std::string> result;
    std::optional<std::string> line;
    bool webButtonShown = false;
};

// A word and its definition line after "= ", in Windows-1252 written with octal escapes:
// \247 "§", \222 "’", \240 no-break space, \350 "è", \311 "É".
using Entry = std::pair<std::string, std::string>;

const std::vector<Entry> kFixture = {
    {"ABACA", "n\247Esp\350ce de bananier."},
    {"AIMER", "v\247Avoir de l\222affection pour."},
    {"AIMERAIS", "v\247Voir AIMER."},
    {"CHEVAL", "n\247Animal domestique."},
    {"CHEVAUX", "n\247Voir CHEVAL."},
    {"FEMINISME", "n\247Voir ABDOFESSIER."},
    {"REVOIR", "v\247Voir\240de nouveau."},
    {"VOIRIE", "n\247Voir CHEVAL. Vieilli."},
    {"VOIRIES", "n\247Voir CHEVAL. Vieillis."},
    {"ZYTHUM", "n\247Bi\350re des anciens \311gyptiens."},
    {"ZYTHUMS", "n\247Voir ZYTHUM."},
};

class DefinitionTest : public SeamsTest {
protected:
    // Entry k is written as line " k+1= text", so definition numbers are 1-based and follow the
    // list order. MaxMots is the last index, so the 11 fixture words give 10. The three NUL bytes
    // end the resource: the malformed-definition test shows that a resource ending without them
    // gives report 116 - 9 instead of 116 - 5.
    void Load(const std::vector<Entry>& entries) {
        std::vector<std::string> words;
        std::string lines = "[Cont]\r\n";
        for (std::size_t k = 0; k < entries.size(); ++k) {
            words.push_back(entries[k].first);
            lines += " " + std::to_string(k + 1) + "= " + entries[k].second + "\r\n";
        }
        State().ListeMots = TextLines::Own(WordListResource(words));
        State().MaxMots = static_cast<std::int32_t>(words.size()) - 1;
        State().LignesDef = TextLines::Own(lines + std::string(3, '\0'));
    }

    // The same labels object is returned on every call, so captions from an earlier call stay
    // unless the test resets it.
    RecordedLabels& Show(const std::string& word) {
        State().MotDef = word;
        ShowRecordDefinition(State(), labels);
        return labels;
    }

    RecordedLabels labels;
};

// ZYTHUMS is entry 11 but shows line "10". It is a "Voir ZYTHUM." reference, so the line shown is
// ZYTHUM's and ZYTHUM's text is appended to its own.
TEST_F(DefinitionTest, FindsEveryWordOfTheListFromFirstToLast) {
    Load(kFixture);
    labels.panelVisible = true;
    struct Case {
        std::string word;
        std::string line;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"ABACA", "1", "ABACA: nom -  Espèce de bananier."},
        {"AIMER", "2", "AIMER: verbe -  Avoir de l’affection pour."},
        {"ZYTHUM", "10", "ZYTHUM: nom -  Bière des anciens Égyptiens."},
        {"ZYTHUMS", "10", "ZYTHUMS: nom -  Voir ZYTHUM. Bière des anciens Égyptiens."},
    };
    for (const Case& c : cases) {
        Show(c.word);
        EXPECT_EQ(labels.result, c.shown) << c.word;
        EXPECT_EQ(labels.line, c.line) << c.word;
        EXPECT_EQ(labels.def, "") << c.word;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// With the panel hidden, the whole answer goes to def and the result and line labels are never
// touched. The state keeps the expanded code "nom - " and the completed text.
TEST_F(DefinitionTest, FollowsOneShortReferenceAndCompletesIt) {
    Load(kFixture);
    Show("CHEVAUX");
    EXPECT_EQ(State().NatureDef, "nom - ");
    EXPECT_EQ(State().TexteDef, "Voir CHEVAL. Animal domestique.");
    EXPECT_EQ(labels.def, "CHEVAUX: nom -  Voir CHEVAL. Animal domestique.");
    EXPECT_FALSE(labels.result.has_value());
    EXPECT_FALSE(labels.line.has_value());
}

// ABDOFESSIER has no entry, so its name is appended where a definition would go.
TEST_F(DefinitionTest, AppendsTheNameOfAReferencedWordThatIsNotInTheList) {
    Load(kFixture);
    labels.panelVisible = true;
    Show("FEMINISME");
    EXPECT_EQ(State().TexteDef, "Voir ABDOFESSIER. ABDOFESSIER");
    // The text shown is the word's own line, so its number is shown.
    EXPECT_EQ(labels.line, "6");
}

// Whether a text is a short reference depends on its exact length, 21 characters or 22, and not
// only on how it starts.
TEST_F(DefinitionTest, LeavesTextsThatAreNoShortReferenceAlone) {
    Load(kFixture);
    const std::vector<Entry> cases = {
        // 21 characters: a reference. The name taken is the last (length - 6) characters
        // before the first full stop, here all of them, which names no word.
        {"VOIRIE", "Voir CHEVAL. Vieilli. Voir CHEVAL"},
        // 22 characters: an ordinary text.
        {"VOIRIES", "Voir CHEVAL. Vieillis."},
        // "Voir" and a no-break space, as the definitions write "Voir de nouveau.".
        {"REVOIR", "Voir\u00A0de nouveau."},
    };
    for (const auto& [word, text] : cases) {
        Show(word);
        EXPECT_EQ(State().TexteDef, text) << word;
    }
}

// The rejected words are lower case, mixed case, accented, a prefix, a longer form, and words
// before the first and after the last of the list, so the match is exact and case-sensitive.
// Labels are reset before each look-up, so def staying unset shows it was not written. NatureDef
// and TexteDef still hold CHEVAL's answer.
TEST_F(DefinitionTest, AWordNotInTheListShowsTheNotFoundStateAndKeepsThePreviousAnswer) {
    Load(kFixture);
    Show("CHEVAL");
    for (const std::string word : {"cheval", "Cheval", "ÉTÉ", "CHEVA", "CHEVALS", "AAA", "ZZZ"}) {
        labels = RecordedLabels{};
        Show(word);
        EXPECT_EQ(labels.result, "Ce mot n'existe pas dans la base de données du logiciel.")
            << word;
        EXPECT_TRUE(labels.webButtonShown) << word;
        EXPECT_FALSE(labels.def.has_value()) << word;
        EXPECT_EQ(State().NatureDef, "nom - ") << word;
        EXPECT_EQ(State().TexteDef, "Animal domestique.") << word;
    }
}

TEST_F(DefinitionTest, ExpandsTheCodesAndShowsAnUnknownCodeAsItIs) {
    // The table's first and last codes, neighbours that differ by one letter or by their order,
    // a code of three parts, accents on either side (the codes are Windows-1252), and codes that
    // are not in the table.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"adj", "adjectif - "},
        {"adj adv", "adjectif, adverbe - "},
        {"adv", "adverbe - "},
        {"adj interj n", "adjectif, interjection, nom - "},
        {"adv loc", "adverbe, locution - "},
        {"loc adv", "locution, adverbe - "},
        {"n", "nom - "},
        {"n pr\351f", "nom, préfixe - "},
        {"n pr\351p", "nom, préposition - "},
        {"onomat", "onomatopée - "},
        {"v", "verbe - "},
        {"s.m.", "s.m."},
        {"", ""},
    };
    // Each code gets its own word, named MOTA, MOTB and so on from 'A' + k, with the text
    // "code§Texte.". The def label puts one space between the nature, which already ends in a
    // space, and the text. So "n" gives "MOTG: nom -  Texte.".
    std::vector<Entry> entries;
    for (std::size_t k = 0; k < expected.size(); ++k)
        entries.push_back(
            {"MOT" + std::string(1, static_cast<char>('A' + k)), expected[k].first + "\247Texte."});
    Load(entries);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        Show(entries[k].first);
        EXPECT_EQ(State().NatureDef, expected[k].second) << expected[k].first;
        EXPECT_EQ(labels.def, entries[k].first + ": " + expected[k].second + " Texte.");
    }
}

TEST_F(DefinitionTest, MalformedDefinitionsGiveReport116AndEmptyTheLabel) {
    const std::string invalidCall = "Erreur interne 116 - 5\r\nArgument ou appel de procédure "
                                    "incorrect.      ";
    const std::string outOfRange = "Erreur interne 116 - 9\r\nL'indice n'appartient pas à la "
                                   "sélection.      ";
    // The definitions of the words ABACA and ZYTHUM, and the report the look-up of ZYTHUM gives.
    const std::string end = "\r\n" + std::string(3, '\0');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" 1= n\247Texte.\r\n 2= n Texte sans section." + end, invalidCall},
        {" 1= n\247Texte.\r\n 2 n\247Texte sans signe." + end, invalidCall},
        {" 1= n\247Texte.\r\n 2=\247Texte sans code." + end, invalidCall},
        {" 1= n\247Texte.\r\n 2= n\247Voir ABACA" + end, invalidCall},
        // One definition short: ZYTHUM meets the end of the resource, then nothing at all.
        {" 1= n\247Texte." + end, invalidCall},
        {" 1= n\247Texte.", outOfRange},
    };
    for (const auto& [lines, report] : cases) {
        Load({{"ABACA", ""}, {"ZYTHUM", ""}});
        State().LignesDef = TextLines::Own("[Cont]\r\n" + lines);
        messages.shown.clear();
        labels.def = "avant";
        Show("ZYTHUM");
        ASSERT_EQ(messages.shown.size(), 1u) << lines;
        EXPECT_EQ(messages.shown[0].text, report) << lines;
        EXPECT_EQ(messages.shown[0].code, 16) << lines;
        EXPECT_EQ(messages.shown[0].title, "Tavelune") << lines;
        EXPECT_EQ(labels.def, "") << lines;
    }
}

// An empty definition resource sets only State().Message. No report is shown, no label is touched
// and NatureDef keeps its earlier value.
TEST_F(DefinitionTest, WithoutLoadedListsOnlyTheMessageSaysTheWordDoesNotExist) {
    Load(kFixture);
    State().LignesDef = TextLines{};
    State().NatureDef = "nom - ";
    Show("CHEVAL");
    EXPECT_EQ(State().Message, "Le mot ''CHEVAL'' n'existe pas.");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(labels.def || labels.result || labels.line || labels.webButtonShown);
    EXPECT_EQ(State().NatureDef, "nom - ");
}

} // namespace
