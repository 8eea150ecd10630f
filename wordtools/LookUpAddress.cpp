/*
 * Parses the base strictly, appends the word lower-cased, NFC-composed and percent-encoded as raw
 * bytes, and checks the whole address again, returning an empty QUrl on any refusal.
 */
#include "wordtools/LookUpAddress.h"

#include "common/qt/UrlOpener.h"

#include <QString>

QUrl LookUpAddress(const std::string& base, const QString& word) {
    const QUrl site = QUrl::fromEncoded(QByteArray::fromStdString(base), QUrl::StrictMode);
    const QByteArray segment =
        QUrl::toPercentEncoding(word.normalized(QString::NormalizationForm_C).toLower());
    if (!IsWebAddress(site) || segment == "." || segment == "..") return {};
    const QUrl address = QUrl::fromEncoded(site.toEncoded() + segment, QUrl::StrictMode);
    return IsWebAddress(address) ? address : QUrl();
}
