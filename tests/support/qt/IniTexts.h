#pragma once

#include "settings/IniText.h"

#include <QString>
#include <map>

// The texts of the settings file's values by full key, as tests compare them.
using IniTexts = std::map<QString, QString>;

inline IniTexts Texts(const IniValues& values) {
    IniTexts texts;
    for (const auto& [key, value] : values)
        texts.emplace_hint(texts.end(), key, value.Text());
    return texts;
}

// The texts as the game writes them.
inline IniValues ValuesOf(const IniTexts& texts) {
    IniValues values;
    for (const auto& [key, text] : texts)
        values.emplace_hint(values.end(), key, IniValue::OfText(text));
    return values;
}
