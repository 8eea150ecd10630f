#pragma once

#include "common/qt/UrlOpener.h"

#include <QString>

class QProcess;

// Opens addresses with the desktop's opener program ("xdg-open"), which finds the browser or
// mail program the desktop is set to use. Its exit code tells whether that worked: a missing
// browser or handler is reported (`unopened`) when it ends, without the game ever waiting for
// it. Without the opener program, Qt's own way is tried.
class DesktopOpener : public UrlOpener {
public:
    bool Open(const QUrl& url, std::function<void()> unopened) override;
};

// Starts `program` with the address `url` as its one argument (no shell) and returns at once;
// when it cannot start, or ends with a failure or a crash, it calls `unopened`. Returns the
// running process, which deletes itself once it is over (tests wait for it).
QProcess* LaunchOpener(const QString& program, const QUrl& url, std::function<void()> unopened);
