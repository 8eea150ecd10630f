#pragma once

class QUrl;
class QWidget;
class Timer;

// The window whose boxes open one at a time (the board window). A notice over it waits while
// another of its boxes stands; one over it or over one of its boxes counts as one of its boxes.
class NoticeHost {
public:
    virtual ~NoticeHost() = default;
    // The window, nullptr while it is not up.
    virtual QWidget* HostWindow() const = 0;
    // Whether a notice over the window, whose timer just fell, must wait for the window's boxes;
    // the timer then falls again a while later.
    virtual bool PutOff(Timer& timer) = 0;
    // `notice` stands over the window or one of its boxes, and counts as one of its boxes until
    // it is destroyed.
    virtual void Hold(QWidget& notice) = 0;
};

// The host in use (not owned); nullptr: none.
void SetNoticeHost(NoticeHost* host);

// Tells the player that `url` could not be opened, with the address in a text that can be
// selected and copied. The notice is modal to `window`, the window that asked, or to the host's
// window when that one is gone (it may close before the desktop reports a failure). A new notice
// replaces the one waiting or open.
void TellUnopened(const QUrl& url, QWidget* window);
// The notice on the screen, nullptr when there is none.
QWidget* UnopenedNotice();
