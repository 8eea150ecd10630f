#pragma once

class QUrl;

// Opens web and mail addresses with the desktop's own programs (never a program named on a
// command line). Addresses are built from encoded parts by their callers; only http, https and
// mailto addresses are opened, whatever a setting or typed text holds.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool Open(const QUrl& url) = 0;
};

// Whether `url` is a valid http or https address with a host.
bool IsWebAddress(const QUrl& url);

// The opener in use (not owned); nullptr restores the desktop's.
void SetUrlOpener(UrlOpener* opener);
// False when the address is refused or nothing could open it; the user is told of the latter.
bool OpenUrl(const QUrl& url);
