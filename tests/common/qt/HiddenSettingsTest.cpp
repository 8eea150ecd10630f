#include "common/qt/HiddenSettings.h"

#include "common/ProgramState.h"
#include "common/qt/SettingsStore.h"
#include "support/Seams.h"

#include <QTemporaryDir>

namespace {

class HiddenSettingsTest : public SeamsTest {
protected:
    QTemporaryDir dir;
    SettingsStore store{dir.filePath("QXvane.ini")};
};

TEST_F(HiddenSettingsTest, AbsentValuesGiveTheirDefaults) {
    State().MotAcces = "x";
    ReadHiddenSettings(store);
    EXPECT_EQ(State().NomDiagnostic, "ZuqF");
    EXPECT_EQ(State().MotAcces, "QXAJ");
    EXPECT_EQ(SiteAddress(store), "https://tavelune.example.org/");
    EXPECT_EQ(WordCheckAddress(store), "https://tavelune.example.org/mots/");
    EXPECT_EQ(EncyclopediaAddress(store), "https://fr.wikipedia.org/wiki/");
    EXPECT_TRUE(store.GetAllSettings("Outils").empty()) << "reading writes nothing";
}

TEST_F(HiddenSettingsTest, StoredValuesAreTakenAndAnEmptyWordOpensNothing) {
    store.SaveSetting("Outils", "MotAcces", "ZORRO");
    ReadHiddenSettings(store);
    EXPECT_TRUE(State().IsAccessWord("ZORRO"));
    EXPECT_FALSE(State().IsAccessWord("QXAJ"));
    store.SaveSetting("Outils", "MotAcces", "");
    ReadHiddenSettings(store);
    EXPECT_FALSE(State().IsAccessWord(""));
}

TEST_F(HiddenSettingsTest, OnlyAWebAddressIsTakenForTheSite) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://jeu.exemple.fr/tavelune/", "https://jeu.exemple.fr/tavelune/"},
        {"http://exemple.fr/t%C3%A9l%C3%A9charger", "http://exemple.fr/t%C3%A9l%C3%A9charger"},
        {"https://exemple.fr/télécharger", "https://exemple.fr/t%C3%A9l%C3%A9charger"},
        {"file:///bin/sh", "https://tavelune.example.org/"},
        {"javascript:alert(1)", "https://tavelune.example.org/"},
        {"exemple.fr", "https://tavelune.example.org/"},
        {"https://exemple .fr/", "https://tavelune.example.org/"},
        {"", "https://tavelune.example.org/"},
    };
    for (const auto& [stored, taken] : cases) {
        store.SaveSetting("Outils", "AdresseSite", stored);
        EXPECT_EQ(SiteAddress(store), taken) << stored;
    }
}

TEST_F(HiddenSettingsTest, TheLookUpSitesAreWebAddressesAWordCanFollow) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://mots.exemple.fr/verifier/", "https://mots.exemple.fr/verifier/"},
        {"http://exemple.fr/d%C3%A9f/", "http://exemple.fr/d%C3%A9f/"},
        {"https://exemple.fr/cherche?mot=", "https://exemple.fr/cherche?mot="},
        {"https://exemple.fr/#mot", nullptr},
        {"file:///bin/", nullptr},
        {"javascript:alert(1)//", nullptr},
        {"exemple.fr/", nullptr},
        {"", nullptr},
    };
    for (const auto& [stored, taken] : cases) {
        store.SaveSetting("Outils", "AdresseValidite", stored);
        store.SaveSetting("Outils", "AdresseEncyclopedie", stored);
        EXPECT_EQ(WordCheckAddress(store), taken ? taken : "https://tavelune.example.org/mots/")
            << stored;
        EXPECT_EQ(EncyclopediaAddress(store), taken ? taken : "https://fr.wikipedia.org/wiki/")
            << stored;
    }
}

TEST_F(HiddenSettingsTest, TheDefaultWordCheckSiteFollowsTheGamesSite) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://jeu.exemple.fr/tavelune/", "https://jeu.exemple.fr/tavelune/mots/"},
        {"https://jeu.exemple.fr/tavelune", "https://jeu.exemple.fr/tavelune/mots/"},
        {"https://jeu.exemple.fr", "https://jeu.exemple.fr/mots/"},
        {"https://jeu.exemple.fr/?a=1#b", "https://jeu.exemple.fr/mots/"},
        {"ftp://jeu.exemple.fr/", "https://tavelune.example.org/mots/"},
    };
    for (const auto& [site, taken] : cases) {
        store.SaveSetting("Outils", "AdresseSite", site);
        EXPECT_EQ(WordCheckAddress(store), taken) << site;
    }
}

} // namespace
