#include "startup/OptionsCodec.h"

#include "common/Failure.h"
#include "common/ProgramState.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A whole number in decimal, with an optional sign and surrounding spaces, that fits in T.
template <class T> T ToInteger(const std::string& text) {
    std::string_view digits = Trimmed(text);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw Failure::TypeMismatch();
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc() || end != digits.data() + digits.size()) throw Failure::Overflow();
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    constexpr auto kMinMagnitude =
        static_cast<std::uint64_t>(-static_cast<std::int64_t>(std::numeric_limits<T>::min()));
    if (negative ? magnitude > kMinMagnitude : magnitude > kMax) throw Failure::Overflow();
    return static_cast<T>(negative ? -static_cast<std::int64_t>(magnitude)
                                   : static_cast<std::int64_t>(magnitude));
}

bool ToBoolean(const std::string& text) {
    std::string lower(Trimmed(text));
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw Failure::TypeMismatch();
}

std::string Text(bool value) {
    return value ? "True" : "False";
}

std::string LettresResteText(const ProgramState& s) {
    return s.LettresReste == 1 ? "1" : "0";
}

// An option's key, its name, and how its text is read into the state and written from it.
struct Option {
    const char* key;
    const char* shown; // what the new-game dialog calls it
    std::function<void(ProgramState&, const std::string&)> read;
    std::function<std::string(const ProgramState&)> write;
};

// The ten keys after the name, in their order.
const std::vector<Option>& OtherOptions() {
    using S = ProgramState;
    using T = const std::string&;
    static const std::vector<Option> options = {
        {"02AffichMessage", "afficher les messages", [](S& s, T t) { s.AffichMessage = t; },
         [](const S& s) { return s.AffichMessage; }},
        {"03Difficulté", "la force de l'ordinateur",
         [](S& s, T t) { s.Difficulte = ToInteger<std::int16_t>(t); },
         [](const S& s) { return std::to_string(s.Difficulte); }},
        {"04Chronometrage", "le temps par coup",
         [](S& s, T t) { s.Chronometrage = ToInteger<std::int32_t>(t); },
         [](const S& s) { return std::to_string(s.Chronometrage); }},
        {"05ChronoPartie", "minuter la partie", [](S& s, T t) { s.ChronoPartie = t; },
         [](const S& s) { return s.ChronoPartie; }},
        {"06PremierTour", "qui commence",
         [](S& s, T t) { s.PremierTour = ToInteger<std::int32_t>(t); },
         [](const S& s) { return std::to_string(s.PremierTour); }},
        {"07TypeDeJeu", "le type de partie",
         [](S& s, T t) { s.TypePartie = GameTypeOf(ToInteger<std::int32_t>(t)); },
         [](const S& s) { return std::to_string(StoredNumber(s.TypePartie)); }},
        {"08SonsOK", "jouer les sons", [](S& s, T t) { s.SonsOK = ToBoolean(t); },
         [](const S& s) { return Text(s.SonsOK); }},
        {"09DureePartie", "afficher la durée de la partie",
         [](S& s, T t) { s.DureePartie = ToBoolean(t); },
         [](const S& s) { return Text(s.DureePartie); }},
        {"10Equilibrage", "premier tirage équilibré",
         [](S& s, T t) { s.Equilibrage = ToBoolean(t); },
         [](const S& s) { return Text(s.Equilibrage); }},
        {"13LettresReste", "afficher les lettres",
         [](S& s, T t) { s.LettresReste = ToInteger<std::uint8_t>(t); }, LettresResteText},
    };
    return options;
}

// Puts the options that did not read back to their first-run values, keeping the file as it was
// before they are written so; what the player is told.
std::string ResetOptions(SettingsStore& store, const std::vector<const Option*>& failed) {
    store.KeepAside();
    ProgramState defaults;
    SetDefaultOptions(defaults);
    std::string names;
    for (const Option* option : failed) {
        option->read(State(), option->write(defaults));
        names += std::string(names.empty() ? "" : ", ") + option->shown + " (" + option->key + ")";
    }
    // Written back, so that the next start reads them; a disk that refuses only delays it.
    try {
        WriteOptions(store, State().NomJoueur);
    } catch (const Failure&) {
    }
    return "Des options du fichier des réglages ne se lisaient pas et reprennent leur valeur de "
           "départ : " +
           names + ". Vous pouvez les changer dans la fenêtre de nouvelle partie.";
}

} // namespace

std::optional<std::string> ReadOptions(SettingsStore& store) {
    ProgramState& s = State();
    s.NomJoueur = store.GetSetting(kOptionsSection, "01NomDuJoueur");
    if (s.NomJoueur.empty()) {
        SetDefaultOptions(s);
        // Kept for the next start as well as possible: a full disk, or a folder the player was
        // told keeps nothing, must not stop the game.
        try {
            WriteOptions(store, s.NomJoueur);
        } catch (const Failure&) {
        }
        return std::nullopt;
    }
    std::vector<const Option*> failed;
    bool reset = false;
    for (const Option& option : OtherOptions()) {
        const std::optional<std::string> stored = store.FindSetting(kOptionsSection, option.key);
        try {
            option.read(s, stored.value_or(""));
            // An absent text reads as an empty one; it is reset along with the options that fail.
            if (!stored) failed.push_back(&option);
        } catch (const Failure&) {
            failed.push_back(&option);
            // A store from before "13LettresReste" lacks only that one: passed over, the letters
            // shown. Any other failure is a damaged option.
            if (s.LettresReste == 0)
                s.LettresReste = 1;
            else
                reset = true;
        }
    }
    if (!reset) return std::nullopt;
    return ResetOptions(store, failed);
}

void WriteOptions(SettingsStore& store, const std::string& playerName) {
    std::vector<std::pair<std::string, std::string>> values = {{"01NomDuJoueur", playerName}};
    for (const Option& option : OtherOptions())
        values.emplace_back(option.key, option.write(State()));
    store.SaveSettings(kOptionsSection, values);
}

void WriteLettresReste(SettingsStore& store) {
    store.SaveSetting(kOptionsSection, "13LettresReste", LettresResteText(State()));
}
