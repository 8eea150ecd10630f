#pragma once

#include <QUrl>
#include <string>

class QString;

// The address that looks `word` up on a site whose base address is `base`
// ("https://fr.wikipedia.org/wiki/"): the base followed by the word in lower case, its accents
// composed with their letters (as the sites name their pages), percent-encoded in UTF-8 so that
// it stays one segment of the path whatever it holds. Invalid (opened by nobody) when the
// base is not an http or https address or the word would be a "." or ".." segment.
QUrl LookUpAddress(const std::string& base, const QString& word);
