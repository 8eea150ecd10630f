/*
 * Assembles a mailto URL by percent-encoding each part and joining the non-empty fields.
 */
#include "startup/MailtoAddress.h"

#include <QStringList>

namespace {

QByteArray Encoded(const QString& text, const QByteArray& kept = {}) {
    return QUrl::toPercentEncoding(text, kept);
}

QString WithCrLf(QString text) {
    // CR LF first becomes LF so it is not doubled: "a\r\nb\nc" gives "a\r\nb\r\nc".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

QUrl MailtoAddress(const QString& address, const QString& subject, const QString& body,
                   const QString& cc, const QString& bcc) {
    QByteArray query;
    const auto add = [&query](const char* field, const QByteArray& value) {
        // An empty encoded value comes only from an empty text, and that field is left out.
        if (value.isEmpty()) return;
        query += (query.isEmpty() ? "?" : "&") + QByteArray(field) + '=' + value;
    };
    add("Subject", Encoded(subject));
    add("Body", Encoded(WithCrLf(body)));
    add("CC", Encoded(cc, "@"));
    add("BCC", Encoded(bcc, "@"));
    return QUrl::fromEncoded("mailto:" + Encoded(address, "@") + query, QUrl::StrictMode);
}
