/*
 * Sets the French locale and installs Qt's French translation into the running application.
 */
#include "common/qt/FrenchQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallFrenchQt() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Static, so the installed translator outlives the call.
    static QTranslator translator;
    return translator.load(QStringLiteral("qtbase_fr"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&translator);
}
