#include "startup/OptionsCodec.h"

#include "common/EndProgram.h"
#include "common/ErrorReport.h"
#include "common/Failure.h"
#include "common/ProgramState.h"
#include "common/qt/SettingsStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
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

std::string LettresResteText() {
    return State().LettresReste == 1 ? "1" : "0";
}

struct Option {
    const char* key;
    std::function<void(const std::string&)> read;
    std::function<std::string()> write;
};

// The ten keys after the name, in their order.
const std::vector<Option>& OtherOptions() {
    static const std::vector<Option> options = {
        {"02AffichMessage", [](const std::string& t) { State().AffichMessage = t; },
         [] { return State().AffichMessage; }},
        {"03Difficulté",
         [](const std::string& t) { State().Difficulte = ToInteger<std::int16_t>(t); },
         [] { return std::to_string(State().Difficulte); }},
        {"04Chronometrage",
         [](const std::string& t) { State().Chronometrage = ToInteger<std::int32_t>(t); },
         [] { return std::to_string(State().Chronometrage); }},
        {"05ChronoPartie", [](const std::string& t) { State().ChronoPartie = t; },
         [] { return State().ChronoPartie; }},
        {"06PremierTour",
         [](const std::string& t) { State().PremierTour = ToInteger<std::int32_t>(t); },
         [] { return std::to_string(State().PremierTour); }},
        {"07TypeDeJeu",
         [](const std::string& t) { State().TypePartie = GameTypeOf(ToInteger<std::int32_t>(t)); },
         [] { return std::to_string(StoredNumber(State().TypePartie)); }},
        {"08SonsOK", [](const std::string& t) { State().SonsOK = ToBoolean(t); },
         [] { return Text(State().SonsOK); }},
        {"09DureePartie", [](const std::string& t) { State().DureePartie = ToBoolean(t); },
         [] { return Text(State().DureePartie); }},
        {"10Equilibrage", [](const std::string& t) { State().Equilibrage = ToBoolean(t); },
         [] { return Text(State().Equilibrage); }},
        {"13LettresReste",
         [](const std::string& t) { State().LettresReste = ToInteger<std::uint8_t>(t); },
         LettresResteText},
    };
    return options;
}

// The report names the key and the store, so that a player locked out can mend the file.
[[noreturn]] void ReportReadFailure(const SettingsStore& store, const char* key,
                                    const Failure& failure) {
    ReportInternalError(124,
                        Failure(failure.Code(), failure.Description() + " : « " + key + " » dans " +
                                                    store.FileName().toStdString()));
    EndProgram();
}

} // namespace

void ReadOptions(SettingsStore& store) {
    ProgramState& s = State();
    // Runs one step, trapping its failure by the rule of the options reader.
    const auto trapped = [&](const char* key, const std::function<void()>& step) {
        try {
            step();
        } catch (const Failure& failure) {
            if (s.LettresReste != 0) ReportReadFailure(store, key, failure);
            s.LettresReste = 1;
        }
    };

    s.NomJoueur = store.GetSetting(kOptionsSection, "01NomDuJoueur");
    if (s.NomJoueur.empty()) {
        SetDefaultOptions();
        // Kept for the next start as well as possible: a full disk, or a folder the player was
        // told keeps nothing, must not stop the game.
        try {
            WriteOptions(store, s.NomJoueur);
        } catch (const Failure&) {
        }
        return;
    }
    for (const Option& option : OtherOptions())
        trapped(option.key, [&] { option.read(store.GetSetting(kOptionsSection, option.key)); });
}

void WriteOptions(SettingsStore& store, const std::string& playerName) {
    std::vector<std::pair<std::string, std::string>> values = {{"01NomDuJoueur", playerName}};
    for (const Option& option : OtherOptions())
        values.emplace_back(option.key, option.write());
    store.SaveSettings(kOptionsSection, values);
}

void WriteLettresReste(SettingsStore& store) {
    store.SaveSetting(kOptionsSection, "13LettresReste", LettresResteText());
}
