#pragma once

#include <QString>

// The game's help as one HTML page, from the help embedded in the program (resource "AIDE" 1,
// UTF-8) with the program's version in place of "%VERSION%", followed by the text of the word
// list's licence (resource "LICENCE" 1) in a section of its own. Without the embedded help, a
// short page says so.
QString HelpDocument();

// The help's sections that other windows open: its top and the section about the game
// (version, credits, licences).
inline const QString kHelpTop = QStringLiteral("sommaire");
inline const QString kHelpAbout = QStringLiteral("apropos");
inline const QString kHelpLicence = QStringLiteral("licence-mpl");
