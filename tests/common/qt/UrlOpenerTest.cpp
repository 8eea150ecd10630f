#include "common/qt/UrlOpener.h"

#include <QUrl>
#include <gtest/gtest.h>
#include <vector>

namespace {

class Recorder : public UrlOpener {
public:
    bool Open(const QUrl& url) override {
        opened.push_back(url.toEncoded().toStdString());
        return true;
    }
    std::vector<std::string> opened;
};

TEST(UrlOpener, OpensOnlyWebAndMailAddresses) {
    Recorder recorder;
    SetUrlOpener(&recorder);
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
    SetUrlOpener(nullptr);
}

} // namespace
