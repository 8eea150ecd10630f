#pragma once

#include <QUrl>

// The "mailto:" address of the tell-a-friend form: "mailto:", the address, then "Subject=",
// "Body=", "CC=" and "BCC=" with their texts, each left out when empty, the first after "?" and
// the others after "&". Every part is percent-encoded as UTF-8 (only "@" stays as it is in an
// address, and a body's line breaks become "%0D%0A"), so that no typed text can end a field or
// add one.
QUrl MailtoAddress(const QString& address, const QString& subject, const QString& body,
                   const QString& cc, const QString& bcc);
