/*
 * Checks how saved games are listed, found and deleted through the settings store.
 * LoadSavedGameNames reads the "Parties" index into State().NomsParties, and SortedSaveNames gives
 * them in character-code order. Damaged store text is written with WriteStore and read back to
 * show which entries survive, how a damaged header costs only its own section, and when a lost
 * index is rebuilt from whole game records.
 */
#include "savedgames/SavedGameIndex.h"

#include "SavedGamesFixture.h"
#include "game/SavedGame.h"
#include "savedgames/SaveNameTables.h"
#include "support/qt/FileBytes.h"

#include <map>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class SavedGameIndexTest : public SavedGamesTest {};

TEST_F(SavedGameIndexTest, ListsTheIndexSorted) {
    for (const char* name : {"Partie2", "partie1", "Partie10", "Zoe", "12", "Partie"})
        Save(name);
    // NomsParties keeps all six names as read; the sorted view is checked separately.
    LoadSavedGameNames();
    EXPECT_EQ(State().NomsParties.size(), 6u);
    EXPECT_EQ(SortedSaveNames(),
              (std::vector<std::string>{"12", "Partie", "Partie10", "Partie2", "Zoe", "partie1"}));
}

// Leading, inner and trailing blanks survive a round trip. Opening the file afresh still finds the
// section "Parties\Partie 2  " with its trailing blanks.
TEST_F(SavedGameIndexTest, NamesWithBlanksAnywhereComeBackAsSaved) {
    const std::vector<std::string> names = {"  Deux blancs", "Mon jeu", "Partie 2  ", "a"};
    for (const std::string& name : names)
        Save(name);
    SettingsStore reopened(Settings().FileName());
    EXPECT_EQ(reopened.GetSetting("Parties\\Partie 2  ", "02Nom joueur"), "Léa");
    LoadSavedGameNames();
    EXPECT_EQ(SortedSaveNames(), names);
    for (const std::string& name : names)
        EXPECT_TRUE(SavedGameExists(name)) << '"' << name << '"';
}

// Unlike SavedGameExists, listing needs an index entry whose value equals its key and is a valid
// name. The other entries are dropped, and so is "HorsIndex", which has a section but no index
// entry.
TEST_F(SavedGameIndexTest, AHandDamagedIndexListsOnlyTheEntriesThatNameAGame) {
    WriteStore("[Parties]\n"
               "Partie1=Partie1\n"
               "SansSection=SansSection\n"
               "Autre=Pas pareil\n"
               "Vide=\n"
               "Liste=Liste, Liste\n"
               "x%5Cy=x\\\\y\n"
               "Trop long pour un nom de partie=Trop long pour un nom de partie\n"
               "Blancs%20%20=Blancs  \n"
               "No%EBl=No\xC3\xABl\n"
               "[Parties%5CPartie1]\n02Nom%20joueur=L\n"
               "[Parties%5CHorsIndex]\n02Nom%20joueur=L\n");
    LoadSavedGameNames();
    EXPECT_EQ(SortedSaveNames(), (std::vector<std::string>{"Partie1", "SansSection"}));
}

// The store's sections and their values, by section.
std::map<std::string, Pairs> Sections(const SettingsStore& store) {
    std::map<std::string, Pairs> sections;
    for (const std::string& section : store.SectionNames())
        sections[section] = store.GetAllSettings(section);
    return sections;
}

// One byte put before a header, or taken from it, costs that section alone: its keys are never
// taken for those of the section above. A saved game lost so is lost alone; the index lost so
// hides no game whose record reads whole: each is listed again, and the index written whole.
TEST_F(SavedGameIndexTest, ADamagedHeaderCostsOnlyItsOwnSectionAndTheIndexListsEveryWholeGame) {
    // The baseline store holds options, two score sections and three games, each with an index
    // entry and a section filled with every key in kSavedGameKeys.
    std::vector<SettingsChange> changes = {{"Options", "01NomDuJoueur", "Zoé"},
                                           {"Scores\\Classique", "1", "300    Léa"},
                                           {"Scores\\Duplicate", "1", "250    Max"}};
    for (const std::string name : {"Alpha", "Beta", "Gamma"}) {
        changes.push_back({"Parties", name, name});
        for (const char* key : kSavedGameKeys)
            changes.push_back({"Parties\\" + name, key, name + " " + key});
    }
    const QString file = dir.filePath("QXvane.ini");
    // The file is removed first so Apply writes a fresh one; its bytes and sections become the
    // intact baseline.
    QFile::remove(file);
    UseSettingsFile(file);
    Settings().Apply(changes);
    const QByteArray intact = Bytes(file);
    const std::map<std::string, Pairs> intactSections = Sections(Settings());

    // Each damage replaces the first byte `from` of a header with `to`: "[" replaced by "" drops
    // the bracket, and "[" replaced by "x[" puts a letter before it.
    const struct {
        const char* what;
        QByteArray from, to;
    } damages[] = {
        {"its '[' lost", "[", ""},
        {"a letter before it", "[", "x["},
        {"a ';' before it", "[", ";["},
        {"a NUL byte in it", "]", QByteArray("\0]", 2)},
        {"a byte order mark before it", "[", "\xEF\xBB\xBF["},
    };
    // Whichever header is damaged, all three games stay listed. That holds for the damaged
    // "[Parties]" index too, where the games are found again from their whole sections.
    const struct {
        QByteArray header;
        std::string section;
        std::vector<std::string> listed;
    } headers[] = {
        {"[Parties%5CBeta]", "Parties\\Beta", {"Alpha", "Beta", "Gamma"}},
        {"[Scores%5CDuplicate]", "Scores\\Duplicate", {"Alpha", "Beta", "Gamma"}},
        {"[Parties]", "Parties", {"Alpha", "Beta", "Gamma"}},
    };
    for (const auto& header : headers) {
        for (const auto& damage : damages) {
            SCOPED_TRACE(header.header.toStdString() + ", " + damage.what);
            QByteArray damaged = header.header;
            damaged.replace(damaged.indexOf(damage.from), 1, damage.to);
            // Only the chosen header is altered; every other byte matches the intact file.
            WriteStore(QByteArray(intact).replace(header.header, damaged));

            // The expected store is every intact section except the damaged one.
            std::map<std::string, Pairs> expected = intactSections;
            expected.erase(header.section);
            EXPECT_EQ(Sections(Settings()), expected) << "no other section changes";
            // Reading the damaged file leaves TakeNotice returning true.
            EXPECT_TRUE(Settings().TakeNotice());

            LoadSavedGameNames();
            EXPECT_EQ(SortedSaveNames(), header.listed);
            // Only a lost index is rewritten; the fresh SettingsStore reads the file again as the
            // next start would.
            if (header.section == "Parties") {
                // Written whole at once: the next start lists them all from the index.
                EXPECT_EQ(SettingsStore(file).GetAllSettings("Parties"),
                          intactSections.at("Parties"));
            }
        }
    }
}

// A game lost from a damaged index whose record lost a line too is not listed again: it would
// not open whole.
TEST_F(SavedGameIndexTest, AGameWhoseRecordLostALineIsNotListedAgain) {
    // Alpha's record holds every key in kSavedGameKeys, with blanks written as %20 and each value
    // "x".
    QByteArray text = "[Parties%5CAlpha]\n";
    for (const char* key : kSavedGameKeys)
        text += QByteArray(key).replace(" ", "%20") + "=x\n";
    const QByteArray whole = text;
    // Beta copies that record, but one key is altered so the record no longer holds "01Type
    // partie".
    text += QByteArray(whole).replace("Alpha", "Beta").replace("01Type%20partie=x", "01Type\"=x");
    // The index header lacks its "[", so the index is lost and only Alpha, whose record is whole,
    // is listed again.
    WriteStore("Parties]\nAlpha=Alpha\nBeta=Beta\n" + text);
    LoadSavedGameNames();
    EXPECT_EQ(SortedSaveNames(), std::vector<std::string>{"Alpha"});
}

TEST_F(SavedGameIndexTest, EverySavedGameIsListedHoweverMany) {
    // 1501 games, all listed, from "Partie0001" to "Partie1501".
    WriteManyGames(1501);
    LoadSavedGameNames();
    const auto& names = SortedSaveNames();
    ASSERT_EQ(names.size(), 1501u);
    EXPECT_EQ(names.front(), "Partie0001");
    EXPECT_EQ(names.back(), "Partie1501");
}

// A game exists by an exact-name index entry or by its section. A difference in case, an extra
// blank, a shorter prefix, an unknown name, an empty name or a separator all fail.
TEST_F(SavedGameIndexTest, AGameExistsByItsIndexEntryOrItsSectionWithTheExactName) {
    Save("Partie1");
    Settings().SaveSetting("Parties", "SansSection", "SansSection");
    Settings().SaveSetting("Parties\\HorsIndex", "02Nom joueur", "Léa");
    const std::pair<const char*, bool> names[] = {
        {"Partie1", true},   {"SansSection", true}, {"HorsIndex", true},
        {"partie1", false},  {"Partie", false},     {"Partie1 ", false},
        {"Inconnue", false}, {"", false},           {"Partie1/", false},
    };
    for (const auto& [name, exists] : names)
        EXPECT_EQ(SavedGameExists(name), exists) << name;
}

// Only Beta's index entry and section go; the other games and the options keep their values.
TEST_F(SavedGameIndexTest, DeletingAGameRemovesItsEntryAndSectionOnly) {
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        Save(name);
    Settings().SaveSetting("Options", "01NomDuJoueur", "Léa");
    DeleteSavedGame("Beta");
    EXPECT_EQ(Settings().GetAllSettings("Parties"),
              (Pairs{{"Alpha", "Alpha"}, {"Gamma", "Gamma"}}));
    EXPECT_TRUE(Settings().GetAllSettings("Parties\\Beta").empty());
    for (const char* kept : {"Parties\\Alpha", "Parties\\Gamma"})
        EXPECT_EQ(Settings().GetAllSettings(kept), (Pairs{{"02Nom joueur", "Léa"}})) << kept;
    EXPECT_EQ(Settings().GetSetting("Options", "01NomDuJoueur"), "Léa");
}

TEST_F(SavedGameIndexTest, ANameThatIsNoGameNameDeletesNothing) {
    for (const char* name : {"Alpha", "Beta"})
        Save(name);
    // A byte snapshot of the file shows that invalid names cause no rewrite at all, not just no
    // change in content.
    const QByteArray before = Bytes(Settings().FileName());
    for (const char* name : {"", " ", "/", "\\", "Alpha/", "..", "Alpha\\x"})
        DeleteSavedGame(name);
    EXPECT_EQ(Settings().GetAllSettings("Parties"), (Pairs{{"Alpha", "Alpha"}, {"Beta", "Beta"}}));
    EXPECT_EQ(Settings().GetAllSettings("Parties\\Alpha").size(), 1u);
    EXPECT_EQ(Settings().GetAllSettings("Parties\\Beta").size(), 1u);
    EXPECT_EQ(Bytes(Settings().FileName()), before);
}

} // namespace
