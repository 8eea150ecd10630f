#pragma once

#include <functional>

class QUrl;
class QWidget;

// Opens web and mail addresses with the desktop's own programs (never a program named on a
// command line). Addresses are built from encoded parts by their callers; only http, https and
// mailto addresses are opened, whatever a setting or typed text holds.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when nothing could open the address; an opener that finds out only later calls
    // `unopened` then.
    virtual bool Open(const QUrl& url, std::function<void()> unopened) = 0;
};

// Whether `url` is a valid http or https address with a host.
bool IsWebAddress(const QUrl& url);

// The opener in use (not owned); nullptr restores the desktop's.
void SetUrlOpener(UrlOpener* opener);
// Opens `url` for the window of `asking`. False when the address is refused or nothing could
// open it; the player is told of the latter, now or when the opener finds out, in a notice
// modal to that window (TellUnopened).
bool OpenUrl(const QUrl& url, QWidget* asking);
