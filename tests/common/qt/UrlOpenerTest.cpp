/*
 * Tests how addresses are passed to an opener and the notice shown when an address cannot be
 * opened. For each test, a Recorder replaces the desktop opener through SetUrlOpener, so OpenUrl's
 * filtering and the report callback it passes can be watched without launching anything. TearDown
 * deletes any notice left over and resets the opener before the base teardown, so no test sees
 * another test's notice. The last test instead runs LaunchOpener on real programs and waits on
 * each process to see when a failure is reported.
 */
#include "common/qt/UrlOpener.h"

#include "common/qt/DesktopOpener.h"
#include "common/qt/UnopenedNotice.h"
#include "support/Seams.h"
#include "support/qt/UnopenedNoticeText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <vector>

namespace {

// Records the addresses it is asked to open, and opens them or not as told.
class Recorder : public UrlOpener {
public:
    // Keeps the report so a test can call it later, as the desktop would once it learns of a
    // failure; the value returned tells OpenUrl whether the launch itself succeeded.
    bool Open(const QUrl& url, std::function<void()> report) override {
        opened.push_back(url.toEncoded().toStdString());
        unopened = std::move(report);
        return opens;
    }
    std::vector<std::string> opened;
    std::function<void()> unopened; // the last address's
    bool opens = true;
};

class UrlOpenerTest : public SeamsTest {
protected:
    void SetUp() override {
        SeamsTest::SetUp();
        SetUrlOpener(&recorder);
    }
    void TearDown() override {
        // Deleting a notice still open here keeps UnopenedNotice null at the start of the next
        // test.
        delete UnopenedNotice();
        SetUrlOpener(nullptr);
        SeamsTest::TearDown();
    }

    Recorder recorder;
};

TEST_F(UrlOpenerTest, OpensOnlyWebAndMailAddresses) {
    // Only http, https and mailto addresses pass; a file or script scheme, an https address with
    // no host and a bare Windows path are refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://fr.wiktionary.org/wiki/chat", true},
        {"http://localhost/mot?q=%C3%A9t%C3%A9", true},
        {"mailto:ami@exemple.fr?Subject=Salut", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///sans-hote", false},
        {"C:\\Program Files\\navigateur.exe", false},
    };
    std::vector<std::string> expected;
    for (const auto& [address, opens] : cases) {
        const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
        EXPECT_EQ(OpenUrl(url, nullptr), opens) << address;
        if (opens) expected.push_back(address);
    }
    // Refused addresses never reach the recorder, and no notice is shown for them.
    EXPECT_EQ(recorder.opened, expected);
    EXPECT_EQ(UnopenedNotice(), nullptr);
}

// The notice shows the address as text the player can select and copy, in a box of the window
// that asked, modal to it; it has no loop of its own, as it comes at any moment.
TEST_F(UrlOpenerTest, AnAddressNoProgramOpensIsToldWithoutAMailsSubjectAndText) {
    recorder.opens = false;
    QWidget window;
    auto* button = new QWidget(&window);
    window.show();
    const std::pair<const char*, const char*> cases[] = {
        {"https://fr.wiktionary.org/wiki/%C3%A9t%C3%A9", "https://fr.wiktionary.org/wiki/été"},
        {"mailto:ami@exemple.fr?Subject=Salut&Body=Un%20long%20texte", "mailto:ami@exemple.fr"},
    };
    for (const auto& [address, shown] : cases) {
        EXPECT_FALSE(OpenUrl(QUrl::fromEncoded(address, QUrl::StrictMode), button)) << address;
        // The notice decodes percent escapes and drops a mail's query, so the subject and body are
        // never shown.
        EXPECT_EQ(UnopenedNoticeText(), std::string("Impossible d'ouvrir l'adresse :\n") + shown +
                                            "\nAucun programme de cet ordinateur ne sait "
                                            "l'ouvrir. Vous pouvez copier l'adresse.");
        const auto* box = qobject_cast<QMessageBox*>(UnopenedNotice());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Tavelune");
        EXPECT_EQ(box->parentWidget(), &window);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
    // The notice is not among the messages the fixture records: it comes through its own box.
    EXPECT_TRUE(messages.shown.empty());
    QPointer<QWidget> last = UnopenedNotice();
    TellUnopened(QUrl(QStringLiteral("https://fr.wikipedia.org/wiki/chat")), &window);
    // Deferred deletions run only when posted events are flushed; without this the old notice
    // would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(last.isNull()) << "one notice at a time";
    auto* box = qobject_cast<QMessageBox*>(UnopenedNotice());
    ASSERT_NE(box, nullptr);
    // Clicking OK must close and delete the box, leaving no notice behind.
    box->button(QMessageBox::Ok)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(UnopenedNotice(), nullptr) << "OK closes it for good";
}

// The desktop reports a failure when it finds out: the window that asked may be gone by then.
TEST_F(UrlOpenerTest, AFailureReportedAfterTheAskingWindowClosedIsStillTold) {
    auto window = std::make_unique<QWidget>();
    window->show();
    EXPECT_TRUE(OpenUrl(QUrl(QStringLiteral("https://fr.wiktionary.org/wiki/chat")), window.get()));
    EXPECT_EQ(UnopenedNotice(), nullptr);
    window.reset();
    // Calls the report the recorder kept, as if the desktop learned of the failure only now.
    recorder.unopened();
    EXPECT_EQ(UnopenedNoticeText().rfind("Impossible d'ouvrir l'adresse :\n"
                                         "https://fr.wiktionary.org/wiki/chat\n",
                                         0),
              0u);
    // With the asking window deleted, the notice is shown without a parent.
    EXPECT_EQ(UnopenedNotice()->parentWidget(), nullptr) << "no game window is up";
}

// The desktop's opener runs on its own; its end tells whether the address opened. The test waits
// for the process itself, never on a clock.
TEST_F(UrlOpenerTest, TheDesktopOpenersFailureIsToldWhenItEnds) {
    const QUrl url(QStringLiteral("https://fr.wiktionary.org/wiki/chat"));
    const struct {
        const char* program;
        bool told;
    } cases[] = {
        {"/bin/true", false},
        {"/bin/false", true},
        {"/nonexistent/xdg-open", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        int told = 0;
        // The callback counts reports: /bin/false exits with a failure and the missing program
        // cannot start, so each is reported once, while /bin/true is never reported.
        QPointer<QProcess> process =
            LaunchOpener(QString::fromUtf8(c.program), url, [&told] { ++told; });
        ASSERT_FALSE(process.isNull());
        process->waitForStarted(10000);
        // A program that fails to start may already be deleted here, so the QPointer is checked
        // before waiting.
        if (process) process->waitForFinished(10000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Once deferred deletions run, the process object is gone in each of the three cases.
        EXPECT_TRUE(process.isNull()) << "the process goes once over";
        EXPECT_EQ(told, c.told ? 1 : 0);
    }
}

} // namespace
