#pragma once

class QUrl;
class QWidget;

// Opens web and mail addresses with the desktop's own programs (never a program named on a
// command line). Addresses are built from encoded parts by their callers; only http, https and
// mailto addresses are opened, whatever a setting or typed text holds.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when nothing could open the address; an opener that finds out later tells the player
    // itself (TellUnopened).
    virtual bool Open(const QUrl& url) = 0;
};

// Whether `url` is a valid http or https address with a host.
bool IsWebAddress(const QUrl& url);

// The opener in use (not owned); nullptr restores the desktop's.
void SetUrlOpener(UrlOpener* opener);
// False when the address is refused or nothing could open it; the user is told of the latter.
bool OpenUrl(const QUrl& url);

// Tells the player that `url` could not be opened, with the address in a text that can be
// selected and copied. The notice is a window of its own that does not wait for an answer, as
// it may come when the desktop reports a failure, at any moment of the game; a new notice
// replaces the one still open.
void TellUnopened(const QUrl& url);
// The notice on the screen, nullptr when there is none.
QWidget* UnopenedNotice();
