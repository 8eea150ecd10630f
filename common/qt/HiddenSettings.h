#pragma once

#include <string>

class SettingsStore;

// Section "Outils" of the settings store: values the program needs but the player never sets,
// kept out of "Options" (whose eleven keys are fixed). Each has a default used when it is absent:
// - "NomDiagnostic" (default "ZuqF"): the player name that makes the dictionary load report its
//   failures;
// - "MotAcces" (default "QXAJ"): the access word of the tools mode, compared with the player name
//   in upper case; an empty value keeps the tools mode closed;
// - "AdresseSite": the game's web site, which is also the download address given in the
//   tell-a-friend message;
// - "AdresseAide": the game's help on the web, opened in place of the help shipped with it;
// - "AdressePage" and "AdresseVideo": the game's page on a social network and its video.
//   Each is taken only when it is an http or https address; the game has none of these pages,
//   so each is empty by default, and an empty one opens the shipped help instead.
// - "AdresseValidite" (default kDefaultAdresseValidite): the base address of the word-validity
//   site, which a word follows to be checked there;
// - "AdresseEncyclopedie" (default kDefaultAdresseEncyclopedie): the base address of the online
//   encyclopaedia, which a word follows to open its article.
//   Either is taken only when it is an http or https address without a fragment.
inline constexpr const char* kHiddenSettingsSection = "Outils";
inline constexpr const char* kDefaultAdresseValidite = "https://fr.wiktionary.org/wiki/";
inline constexpr const char* kDefaultAdresseEncyclopedie = "https://fr.wikipedia.org/wiki/";

// Reads the words the program compares into the program state.
void ReadHiddenSettings(const SettingsStore& store);

// The game's web-site address, fully encoded; empty when the stored one is not a valid http or
// https address.
std::string SiteAddress(const SettingsStore& store);

// The base addresses of the word look-ups, fully encoded; the default when the stored one is not
// taken.
std::string WordCheckAddress(const SettingsStore& store);
std::string EncyclopediaAddress(const SettingsStore& store);

// The page `page` (a relative, encoded path) of the game's web site; empty without a site.
std::string SitePage(const SettingsStore& store, const char* page);
// The game's help on the web, its page on a social network and its video, fully encoded; empty
// when not set.
std::string HelpAddress(const SettingsStore& store);
std::string SocialPageAddress(const SettingsStore& store);
std::string VideoAddress(const SettingsStore& store);
