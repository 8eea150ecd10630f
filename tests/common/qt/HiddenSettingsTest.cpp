/*
 * Checks the Outils settings read by ReadHiddenSettings and the address helpers, against a store
 * in a temporary folder. Absent values give built-in defaults, and reading writes nothing back.
 * The site, help, social page and video addresses are empty unless set, and the site address is
 * taken only when it is an http or https address, with non-ASCII path characters percent-encoded.
 * The word look-up addresses fall back to their defaults when the stored value is not such an
 * address, and site pages are joined to the site's path.
 */
#include "common/qt/HiddenSettings.h"

#include "common/ProgramState.h"
#include "settings/SettingsStore.h"
#include "support/Seams.h"

#include <QTemporaryDir>

namespace {

class HiddenSettingsTest : public SeamsTest {
protected:
    QTemporaryDir dir;
    // Declared after dir, so the temporary folder exists before the store opens its file in it.
    SettingsStore store{dir.filePath("QXvane.ini")};
};

TEST_F(HiddenSettingsTest, AbsentValuesGiveTheirDefaults) {
    State().MotAcces = "x";
    ReadHiddenSettings(store);
    EXPECT_EQ(State().NomDiagnostic, "ZuqF");
    EXPECT_EQ(State().MotAcces, "QXAJ");
    EXPECT_EQ(WordCheckAddress(store), "https://fr.wiktionary.org/wiki/");
    EXPECT_EQ(EncyclopediaAddress(store), "https://fr.wikipedia.org/wiki/");
    EXPECT_TRUE(store.GetAllSettings("Outils").empty()) << "reading writes nothing";
}

// The game has no pages of its own on the web: none is given unless a setting names it.
TEST_F(HiddenSettingsTest, TheGamesPagesAreEmptyUnlessSet) {
    EXPECT_EQ(SiteAddress(store), "");
    EXPECT_EQ(SitePage(store, "index_suite.html"), "");
    EXPECT_EQ(HelpAddress(store), "");
    EXPECT_EQ(SocialPageAddress(store), "");
    EXPECT_EQ(VideoAddress(store), "");
    store.SaveSetting("Outils", "AdresseAide", "http://localhost:8080/aide.html");
    store.SaveSetting("Outils", "AdressePage", "https://localhost/page");
    store.SaveSetting("Outils", "AdresseVideo", "https://localhost/video");
    EXPECT_EQ(HelpAddress(store), "http://localhost:8080/aide.html");
    EXPECT_EQ(SocialPageAddress(store), "https://localhost/page");
    EXPECT_EQ(VideoAddress(store), "https://localhost/video");
}

// Once the stored word is empty, IsAccessWord rejects an empty input as well.
TEST_F(HiddenSettingsTest, StoredValuesAreTakenAndAnEmptyWordOpensNothing) {
    store.SaveSetting("Outils", "MotAcces", "ZORRO");
    ReadHiddenSettings(store);
    EXPECT_TRUE(State().IsAccessWord("ZORRO"));
    EXPECT_FALSE(State().IsAccessWord("QXAJ"));
    store.SaveSetting("Outils", "MotAcces", "");
    ReadHiddenSettings(store);
    EXPECT_FALSE(State().IsAccessWord(""));
}

// A non-ASCII path is percent-encoded as UTF-8 rather than refused, while other schemes, a bare
// host name, a space in the host and an empty value all give an empty address.
TEST_F(HiddenSettingsTest, OnlyAWebAddressIsTakenForTheSite) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://localhost/tavelune/", "https://localhost/tavelune/"},
        {"http://localhost/t%C3%A9l%C3%A9charger", "http://localhost/t%C3%A9l%C3%A9charger"},
        {"https://localhost/télécharger", "https://localhost/t%C3%A9l%C3%A9charger"},
        {"file:///bin/sh", ""},
        {"javascript:alert(1)", ""},
        {"localhost", ""},
        {"https://local host/", ""},
        {"", ""},
    };
    for (const auto& [stored, taken] : cases) {
        store.SaveSetting("Outils", "AdresseSite", stored);
        EXPECT_EQ(SiteAddress(store), taken) << stored;
    }
}

// A word is put after these addresses; one ending in a fragment falls back to the default, while a
// trailing query such as ?mot= is kept.
TEST_F(HiddenSettingsTest, TheLookUpSitesAreWebAddressesAWordCanFollow) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://localhost/verifier/", "https://localhost/verifier/"},
        {"http://localhost/d%C3%A9f/", "http://localhost/d%C3%A9f/"},
        {"https://localhost/cherche?mot=", "https://localhost/cherche?mot="},
        {"https://localhost/#mot", nullptr},
        {"file:///bin/", nullptr},
        {"javascript:alert(1)//", nullptr},
        {"localhost/", nullptr},
        {"", nullptr},
    };
    for (const auto& [stored, taken] : cases) {
        store.SaveSetting("Outils", "AdresseValidite", stored);
        store.SaveSetting("Outils", "AdresseEncyclopedie", stored);
        EXPECT_EQ(WordCheckAddress(store), taken ? taken : "https://fr.wiktionary.org/wiki/")
            << stored;
        EXPECT_EQ(EncyclopediaAddress(store), taken ? taken : "https://fr.wikipedia.org/wiki/")
            << stored;
    }
}

TEST_F(HiddenSettingsTest, TheSitesPagesFollowItsAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://localhost/tavelune/", "https://localhost/tavelune/index_suite.html"},
        {"https://localhost/tavelune", "https://localhost/tavelune/index_suite.html"},
        {"https://localhost", "https://localhost/index_suite.html"},
        {"https://localhost/?a=1#b", "https://localhost/index_suite.html"},
        {"ftp://localhost/", ""},
    };
    for (const auto& [site, taken] : cases) {
        store.SaveSetting("Outils", "AdresseSite", site);
        EXPECT_EQ(SitePage(store, "index_suite.html"), taken) << site;
    }
}

} // namespace
