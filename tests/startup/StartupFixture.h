#pragma once

#include "common/ProgramState.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/MousePointer.h"
#include "common/qt/ScreenSize.h"
#include "common/qt/UnopenedNotice.h"
#include "common/qt/UrlOpener.h"
#include "settings/SettingsStore.h"
#include "startup/FrmPlatoLoader.h"
#include "startup/StartupWindows.h"
#include "support/Seams.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <vector>

// Records the addresses it is asked to open, and opens them or not as told; a test reports
// later that nothing opened one (`unopened`) at the moment it chooses.
class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(const QUrl& url, std::function<void()> report) override {
        opened.push_back(url);
        unopened.push_back(std::move(report));
        return opens;
    }
    std::vector<QUrl> opened;
    std::vector<std::function<void()>> unopened;
    bool opens = true;
};

// A fresh program state with scripted boxes and resources, a settings store of its own, a
// 1280 × 1024 screen, a recording address opener and a board window that only counts its loads;
// no site is set. Every window is unloaded afterwards, and the notice of an address not opened
// is closed.
class StartupTest : public SeamsTest {
protected:
    void SetUp() override {
        SeamsTest::SetUp();
        UseSettingsFile(dir.filePath("QXvane.ini"));
        SetUrlOpener(&urls);
        SetScreenPixels(QSize(1280, 1024));
        SetFrmPlatoLoader([this] { ++boardLoads; });
        State().NumVersion = "1.52";
        State().AdresseSite.clear();
    }

    void TearDown() override {
        // Unloading the new-game dialog hands over to the board window: let it do nothing.
        SetFrmPlatoLoader([] {});
        StartupWindows& w = Windows();
        for (FormWindow* window : std::initializer_list<FormWindow*>{
                 &w.FrmAide, &w.FrmMailAmi, &w.FrmAbout, &w.FrmPartie, &w.FrmEcranResol,
                 &w.Frm11Dem, &w.Frm10Init})
            window->Unload();
        delete UnopenedNotice();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetFrmPlatoLoader({});
        SetUrlOpener(nullptr);
        SetScreenPixels({});
        ShowBusyPointer(false);
        SeamsTest::TearDown();
    }

    // Runs `step`, which must end the program; no Qt frame may stand between the step and the
    // end (see ThrowingEndHook).
    template <class Step> void ExpectEnd(Step step) {
        const int before = endCalls;
        EXPECT_THROW(step(), ProgramEnded);
        EXPECT_EQ(endCalls, before + 1);
    }

    QTemporaryDir dir;
    RecordingUrlOpener urls;
    int boardLoads = 0;
};
