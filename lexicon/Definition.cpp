#include "lexicon/Definition.h"

#include "common/Cp1252.h"
#include "common/ErrorReport.h"
#include "common/Failure.h"
#include "common/TextLines.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

constexpr std::array<PartOfSpeech, 35> kPartsOfSpeech = {{
    {"adj", "adjectif"},
    {"adj adv", "adjectif, adverbe"},
    {"adj interj", "adjectif, interjection"},
    {"adj interj n", "adjectif, interjection, nom"},
    {"adj n", "adjectif, nom"},
    {"adj n v", "adjectif, nom, verbe"},
    {"adj prép", "adjectif, préposition"},
    {"adj pron", "adjectif, pronom"},
    {"adj v", "adjectif, verbe"},
    {"adv", "adverbe"},
    {"adv conj", "adverbe, conjonction"},
    {"adv loc", "adverbe, locution"},
    {"adv n", "adverbe, nom"},
    {"adv prép", "adverbe, préposition"},
    {"adv pron", "adverbe, pronom"},
    {"adv v", "adverbe, verbe"},
    {"art", "article"},
    {"conj", "conjonction"},
    {"conj n", "conjonction, nom"},
    {"interj", "interjection"},
    {"interj n", "interjection, nom"},
    {"loc", "locution"},
    {"loc adv", "locution, adverbe"},
    {"n", "nom"},
    {"n conj", "nom, conjonction"},
    {"n préf", "nom, préfixe"},
    {"n prép", "nom, préposition"},
    {"n pron", "nom, pronom"},
    {"n suff", "nom, suffixe"},
    {"n v", "nom, verbe"},
    {"onomat", "onomatopée"},
    {"préf", "préfixe"},
    {"prép", "préposition"},
    {"pron", "pronom"},
    {"v", "verbe"},
}};

constexpr std::string_view kNotFound = "Ce mot n'existe pas dans la base de données du logiciel.";
constexpr std::string_view kReference = "Voir ";
// A text shorter than this that holds "Voir " only names the word it refers to.
constexpr std::size_t kReferenceLimit = 22;
constexpr char kSection = '\xA7'; // "§" in Windows-1252

// The code and the text of a definition line " k= code§text", still in Windows-1252.
struct Definition {
    std::string_view code;
    std::string_view text;
};

Definition DefinitionLine(const TextLines& lines, std::size_t index) {
    if (index >= lines.size()) throw Failure::IndexOutOfRange();
    const std::string_view line = lines[index];
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) throw Failure::InvalidCall();
    const std::string_view rest = line.substr(equals); // "= code§text"
    const std::size_t section = rest.find(kSection);
    if (section == std::string_view::npos || section < 2) throw Failure::InvalidCall();
    return {rest.substr(2, section - 2), rest.substr(section + 1)};
}

// Where `word` stands among the words 0..lastWord of the sorted list.
std::optional<std::size_t> FindWord(const DefinitionLists& lists, std::string_view word) {
    const TextLines& words = lists.words;
    const std::size_t count = static_cast<std::size_t>(std::max(lists.lastWord + 1, 0));
    if (count > words.size()) throw Failure::IndexOutOfRange();
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (words[middle] < word)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < count && words[low] == word) return low;
    return std::nullopt;
}

std::string NatureText(std::string_view code) {
    const std::string utf8 = Cp1252ToUtf8(code);
    for (const PartOfSpeech& part : kPartsOfSpeech) {
        if (part.code == utf8) return std::string(part.expansion) + " - ";
    }
    return utf8;
}

// The text with the one reference it may hold followed. `lineNumber` becomes the line of the
// text appended; it stays the word's own when the reference names no word of the list, since
// that line is all that is shown then.
std::string FollowReference(const DefinitionLists& lists, std::string_view text,
                            std::size_t& lineNumber) {
    std::string shown(text);
    if (text.find(kReference) == std::string_view::npos || text.size() >= kReferenceLimit)
        return shown;
    const std::size_t stop = text.find('.');
    if (stop == std::string_view::npos) throw Failure::InvalidCall();
    // The last (length of the text - 6) characters before the full stop: the name after
    // "Voir " when the text is exactly "Voir NAME.".
    const std::string_view before = text.substr(0, stop);
    const std::size_t kept = std::min(text.size() - 6, before.size());
    const std::string_view target = before.substr(before.size() - kept);
    if (const std::optional<std::size_t> k = FindWord(lists, target)) {
        lineNumber = *k + 1;
        shown += ' ';
        shown += DefinitionLine(lists.definitions, lineNumber).text;
    } else {
        shown += ' ';
        shown += target;
    }
    return shown;
}

void LookUp(DefinitionLabels& labels, const DefinitionLists& lists, const std::string& word,
            DefinitionAnswer& answer) {
    // Without its lists the look-up can only say, through its message, that the word is unknown.
    if (lists.words.empty() || lists.definitions.empty()) throw Failure::TypeMismatch();
    const std::optional<std::size_t> j = FindWord(lists, word);
    if (!j) {
        labels.LblResult(std::string(kNotFound));
        labels.ShowCmdVerifInternet();
        return;
    }
    std::size_t lineNumber = *j + 1;
    const Definition definition = DefinitionLine(lists.definitions, lineNumber);
    // The word's own answer stands when following its reference fails.
    answer.text = Cp1252ToUtf8(definition.text);
    answer.nature = NatureText(definition.code);
    answer.text = Cp1252ToUtf8(FollowReference(lists, definition.text, lineNumber));

    const std::string caption = word + ": " + answer.nature + " " + answer.text;
    if (labels.LookUpPanelVisible()) {
        labels.LblNumLigne(std::to_string(lineNumber));
        labels.LblResult(caption);
        labels.LblDef("");
    } else {
        labels.LblDef(caption);
    }
}

} // namespace

const std::array<PartOfSpeech, 35>& PartsOfSpeech() {
    return kPartsOfSpeech;
}

void ShowDefinition(DefinitionLabels& labels, const DefinitionLists& lists, const std::string& word,
                    DefinitionAnswer& answer) {
    try {
        LookUp(labels, lists, word, answer);
    } catch (const Failure& failure) {
        if (failure.Code() == Failure::TypeMismatch().Code()) {
            answer.message = "Le mot ''" + word + "'' n'existe pas.";
            return;
        }
        ReportInternalError(116, failure);
        labels.LblDef("");
    }
}
