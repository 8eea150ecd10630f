#pragma once

#include "settings/IniText.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

// The texts of the settings file's values by full key, as tests compare them.
using IniTexts = std::map<QString, QString>;

inline IniTexts Texts(const IniValues& values) {
    IniTexts texts;
    for (const auto& [key, value] : values)
        texts.emplace_hint(texts.end(), key.Full(), value.Text());
    return texts;
}

// The texts as the game writes them.
inline IniValues ValuesOf(const IniTexts& texts) {
    IniValues values;
    for (const auto& [key, text] : texts)
        values.insert_or_assign(IniKey::Of(key), IniValue::OfText(text));
    return values;
}

// What the library reads from `text`, as the store reads it: each key it can address, and its
// value's text (a list joined by ", ").
inline IniTexts LibraryReading(const QTemporaryDir& dir, const QByteArray& text) {
    // A new name each time: the library keeps what it read of a name.
    static int files = 0;
    const QString path = dir.filePath(QStringLiteral("f%1.ini").arg(++files));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    IniTexts values;
    for (const QString& key : settings.allKeys()) {
        if (IniName(key) != key) continue; // no call can address it
        const QVariant value = settings.value(key);
        if (!value.isValid()) continue;
        values[key] = value.typeId() == QMetaType::QStringList
                          ? value.toStringList().join(QStringLiteral(", "))
                          : value.toString();
    }
    return values;
}
