#include "common/qt/UrlOpener.h"

#include "support/Seams.h"

#include <QUrl>
#include <vector>

namespace {

// Records the addresses it is asked to open, and opens them or not as told.
class Recorder : public UrlOpener {
public:
    bool Open(const QUrl& url) override {
        opened.push_back(url.toEncoded().toStdString());
        return opens;
    }
    std::vector<std::string> opened;
    bool opens = true;
};

class UrlOpenerTest : public SeamsTest {
protected:
    void SetUp() override {
        SeamsTest::SetUp();
        SetUrlOpener(&recorder);
    }
    void TearDown() override {
        SetUrlOpener(nullptr);
        SeamsTest::TearDown();
    }

    Recorder recorder;
};

TEST_F(UrlOpenerTest, OpensOnlyWebAndMailAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://tavelune.example.org/", true},
        {"http://exemple.fr/mot?q=%C3%A9t%C3%A9", true},
        {"mailto:ami@exemple.fr?Subject=Salut", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///sans-hote", false},
        {"C:\\Program Files\\navigateur.exe", false},
    };
    std::vector<std::string> expected;
    for (const auto& [address, opens] : cases) {
        const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
        EXPECT_EQ(OpenUrl(url), opens) << address;
        if (opens) expected.push_back(address);
    }
    EXPECT_EQ(recorder.opened, expected);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UrlOpenerTest, AnAddressNoProgramOpensIsToldWithoutAMailsSubjectAndText) {
    recorder.opens = false;
    const std::pair<const char*, const char*> cases[] = {
        {"https://tavelune.example.org/mot?q=%C3%A9t%C3%A9",
         "https://tavelune.example.org/mot?q=été"},
        {"mailto:ami@exemple.fr?Subject=Salut&Body=Un%20long%20texte", "mailto:ami@exemple.fr"},
    };
    for (const auto& [address, shown] : cases) {
        messages.shown.clear();
        EXPECT_FALSE(OpenUrl(QUrl::fromEncoded(address, QUrl::StrictMode))) << address;
        ASSERT_EQ(messages.shown.size(), 1u) << address;
        EXPECT_EQ(messages.shown[0].text, std::string("Impossible d'ouvrir l'adresse :\r\n") +
                                              shown +
                                              "\r\nAucun programme de cet ordinateur ne sait "
                                              "l'ouvrir.");
        EXPECT_EQ(messages.shown[0].code, 64);
        EXPECT_EQ(messages.shown[0].title, "Tavelune");
    }
}

} // namespace
