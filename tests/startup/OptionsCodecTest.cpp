#include "startup/OptionsCodec.h"

#include "DefaultOptions.h"
#include "common/ProgramState.h"
#include "common/qt/SettingsStore.h"
#include "support/Seams.h"

#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

const Pairs kDefaults = {
    {"01NomDuJoueur", "Camille"}, {"02AffichMessage", "Oui"}, {"03Difficulté", "1"},
    {"04Chronometrage", "120"},   {"05ChronoPartie", "no"},   {"06PremierTour", "1"},
    {"07TypeDeJeu", "0"},         {"08SonsOK", "True"},       {"09DureePartie", "True"},
    {"10Equilibrage", "True"},    {"13LettresReste", "1"},
};

const Pairs kStored = {
    {"01NomDuJoueur", "Zoé"},  {"02AffichMessage", "Non"}, {"03Difficulté", "3"},
    {"04Chronometrage", "90"}, {"05ChronoPartie", "yes"},  {"06PremierTour", "2"},
    {"07TypeDeJeu", "1"},      {"08SonsOK", "False"},      {"09DureePartie", "False"},
    {"10Equilibrage", "True"}, {"13LettresReste", "0"},
};

class OptionsCodecTest : public SeamsTest {
protected:
    // Stores kStored with `key` set to `value`, or left out when there is none.
    void StoreWith(const std::string& key, std::optional<std::string> value) {
        for (const auto& [k, v] : kStored) {
            if (k != key)
                store.SaveSetting("Options", k, v);
            else if (value)
                store.SaveSetting("Options", k, *value);
        }
    }
    Pairs Section() const { return store.GetAllSettings("Options"); }

    QTemporaryDir dir;
    SettingsStore store{dir.filePath("QXvane.ini")};
};

TEST_F(OptionsCodecTest, AnEmptyStoreGetsTheElevenDefaults) {
    ReadOptions(store);
    EXPECT_EQ(Section(), kDefaults);
    ExpectDefaultOptions(State(), "Camille");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OptionsCodecTest, AStoredEmptyNameIsAFirstRun) {
    StoreWith("01NomDuJoueur", "");
    ReadOptions(store);
    EXPECT_EQ(Section(), kDefaults);
    EXPECT_EQ(State().NomJoueur, "Camille");
}

TEST_F(OptionsCodecTest, StoredValuesAreReadWithOneFailureForgiven) {
    struct Case {
        std::string key;
        std::optional<std::string> value; // none: the key is absent
        std::function<void(const ProgramState&)> check;
    };
    const Case cases[] = {
        {"",
         {},
         [](const ProgramState& s) {
             EXPECT_EQ(s.NomJoueur, "Zoé");
             EXPECT_EQ(s.AffichMessage, "Non");
             EXPECT_EQ(s.Difficulte, 3);
             EXPECT_EQ(s.Chronometrage, 90);
             EXPECT_EQ(s.ChronoPartie, "yes");
             EXPECT_EQ(s.PremierTour, 2);
             EXPECT_EQ(s.TypePartie, GameType::Duplicate);
             EXPECT_FALSE(s.SonsOK);
             EXPECT_FALSE(s.DureePartie);
             EXPECT_TRUE(s.Equilibrage);
             EXPECT_EQ(s.LettresReste, 0);
         }},
        // The one failure while LettresReste is still 0 shows the letters left.
        {"13LettresReste",
         {},
         [](const ProgramState& s) {
             EXPECT_EQ(s.LettresReste, 1);
             EXPECT_EQ(s.Difficulte, 3);
         }},
        {"13LettresReste", "256", [](const ProgramState& s) { EXPECT_EQ(s.LettresReste, 1); }},
        {"13LettresReste", "2", [](const ProgramState& s) { EXPECT_EQ(s.LettresReste, 2); }},
        // A failed value keeps its start value; the stored "0" read later still counts.
        {"03Difficulté",
         {},
         [](const ProgramState& s) {
             EXPECT_EQ(s.Difficulte, 0);
             EXPECT_EQ(s.LettresReste, 0);
             EXPECT_EQ(s.Chronometrage, 90);
         }},
        {"03Difficulté", "7", [](const ProgramState& s) { EXPECT_EQ(s.Difficulte, 7); }},
        {"03Difficulté", "70000", [](const ProgramState& s) { EXPECT_EQ(s.Difficulte, 0); }},
        {"03Difficulté", "-32768", [](const ProgramState& s) { EXPECT_EQ(s.Difficulte, -32768); }},
        {"04Chronometrage", " 300 ",
         [](const ProgramState& s) { EXPECT_EQ(s.Chronometrage, 300); }},
        {"04Chronometrage", "abc", [](const ProgramState& s) { EXPECT_EQ(s.Chronometrage, 0); }},
        {"04Chronometrage", "1.5", [](const ProgramState& s) { EXPECT_EQ(s.Chronometrage, 0); }},
        {"04Chronometrage", "99999999999",
         [](const ProgramState& s) { EXPECT_EQ(s.Chronometrage, 0); }},
        {"08SonsOK", "True", [](const ProgramState& s) { EXPECT_TRUE(s.SonsOK); }},
        {"08SonsOK", "false", [](const ProgramState& s) { EXPECT_FALSE(s.SonsOK); }},
        {"10Equilibrage", "Oui", [](const ProgramState& s) { EXPECT_FALSE(s.Equilibrage); }},
        // Texts are kept as they are; only "Oui" shows the messages.
        {"02AffichMessage", "oui",
         [](const ProgramState& s) {
             EXPECT_EQ(s.AffichMessage, "oui");
             EXPECT_FALSE(s.OptionalMessagesShown());
         }},
        {"05ChronoPartie",
         {},
         [](const ProgramState& s) {
             EXPECT_EQ(s.ChronoPartie, "");
             EXPECT_EQ(s.LettresReste, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value.value_or("(absent)"));
        State() = ProgramState{};
        State().SautLigne = "\r\n";
        store.DeleteSection("Options");
        StoreWith(c.key, c.value);
        ReadOptions(store);
        c.check(State());
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(Section().size(), c.value || c.key.empty() ? 11u : 10u) << "nothing written";
    }
}

TEST_F(OptionsCodecTest, ASecondFailureIsReported124AndEndsTheProgram) {
    StoreWith("03Difficulté", {});
    store.DeleteSetting("Options", "04Chronometrage");
    EXPECT_THROW(ReadOptions(store), ProgramEnded);
    EXPECT_EQ(endCalls, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Erreur interne 124 - 13\r\nIncompatibilité de type : « 04Chronometrage » dans " +
                  store.FileName().toStdString());
    EXPECT_EQ(messages.shown[0].code, 0);
    EXPECT_EQ(messages.shown[0].title, "Tavelune");
    EXPECT_EQ(State().LettresReste, 1);
}

TEST_F(OptionsCodecTest, AnOverflowIsReportedWithItsOwnCode) {
    StoreWith("13LettresReste", "300");
    store.SaveSetting("Options", "07TypeDeJeu", "x");
    EXPECT_THROW(ReadOptions(store), ProgramEnded);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("Erreur interne 124 - 6\r\nDépassement de capacité", 0),
              0u);
}

TEST_F(OptionsCodecTest, WritingGivesTheTextFormsAndReadsBackTheSame) {
    ProgramState& s = State();
    s.NomJoueur = "Nom du jeu sauvé";
    s.AffichMessage = "Non";
    s.Difficulte = 4;
    s.Chronometrage = 600;
    s.ChronoPartie = "yes";
    s.PremierTour = 0;
    s.TypePartie = GameType::Entrainement;
    s.SonsOK = false;
    s.DureePartie = true;
    s.Equilibrage = false;
    s.LettresReste = 2;
    WriteOptions(store, "Léa");
    const Pairs written = {
        {"01NomDuJoueur", "Léa"},   {"02AffichMessage", "Non"}, {"03Difficulté", "4"},
        {"04Chronometrage", "600"}, {"05ChronoPartie", "yes"},  {"06PremierTour", "0"},
        {"07TypeDeJeu", "2"},       {"08SonsOK", "False"},      {"09DureePartie", "True"},
        {"10Equilibrage", "False"}, {"13LettresReste", "0"},
    };
    EXPECT_EQ(Section(), written);

    const ProgramState before = s;
    s = ProgramState{};
    ReadOptions(store);
    EXPECT_EQ(s.NomJoueur, "Léa");
    EXPECT_EQ(s.Difficulte, before.Difficulte);
    EXPECT_EQ(s.Chronometrage, before.Chronometrage);
    EXPECT_EQ(s.ChronoPartie, before.ChronoPartie);
    EXPECT_EQ(s.TypePartie, before.TypePartie);
    EXPECT_EQ(s.Equilibrage, before.Equilibrage);
    EXPECT_EQ(s.LettresReste, 0);
}

TEST_F(OptionsCodecTest, TheLettersLeftKeyIsWrittenAlone) {
    State().LettresReste = 1;
    WriteLettresReste(store);
    EXPECT_EQ(Section(), (Pairs{{"13LettresReste", "1"}}));
    State().LettresReste = 0;
    WriteLettresReste(store);
    EXPECT_EQ(Section(), (Pairs{{"13LettresReste", "0"}}));
}

} // namespace
