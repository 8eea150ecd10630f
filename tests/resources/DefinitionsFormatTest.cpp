// The definitions are matched to the word list by position and read byte for byte by the
// look-up, so their layout is pinned here on the committed files: "[Cont]", then line k is
// " k= code§text" for word k - 1, CR LF between lines, CR LF and three NUL bytes at the end;
// every code is one the look-up expands, and every short reference names a word of the list
// whose own text is no reference.

#include "common/Cp1252.h"
#include "common/ProgramState.h"
#include "common/TextLines.h"
#include "game/RecordDefinition.h"
#include "lexicon/Definition.h"
#include "support/Seams.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kTail{"\r\n\0\0\0", 5};
constexpr std::size_t kReferenceLimit = 22;
constexpr int kMaxReportedLines = 10;

bool IsShortReference(std::string_view text) {
    return text.find("Voir ") != std::string_view::npos && text.size() < kReferenceLimit;
}

class DefinitionsFormat : public SeamsTest {
protected:
    static void SetUpTestSuite() {
        wordBytes_ = ReadSourceFile("resources/DICTIONNAIRE2A12.txt");
        definitionBytes_ = ReadSourceFile("resources/DATADEF.txt");
        words_ = TextLines::View(wordBytes_);
        definitions_ = TextLines::View(definitionBytes_);
        for (std::size_t k = 0; k < WordCount(); ++k)
            lineOf_[words_[k]] = k + 1;
    }

    // Word k of the list, k = 0 .. count - 1 (the last element is the NUL end).
    static std::size_t WordCount() { return words_.size() - 1; }

    // The code and text of line k, or nothing when it is not " k= code§text".
    static bool Split(std::size_t k, std::string_view& code, std::string_view& text) {
        const std::string_view line = definitions_[k];
        const std::string prefix = " " + std::to_string(k) + "= ";
        const std::size_t section = line.find('\xA7');
        if (!line.starts_with(prefix) || section == std::string_view::npos) return false;
        code = line.substr(prefix.size(), section - prefix.size());
        text = line.substr(section + 1);
        return true;
    }

    static std::string wordBytes_;
    static std::string definitionBytes_;
    static TextLines words_;
    static TextLines definitions_;
    static std::unordered_map<std::string_view, std::size_t> lineOf_; // word -> its line
};

std::string DefinitionsFormat::wordBytes_;
std::string DefinitionsFormat::definitionBytes_;
TextLines DefinitionsFormat::words_;
TextLines DefinitionsFormat::definitions_;
std::unordered_map<std::string_view, std::size_t> DefinitionsFormat::lineOf_;

TEST_F(DefinitionsFormat, HasOneLinePerWordBetweenItsHeaderAndItsEnd) {
    ASSERT_TRUE(std::string_view(definitionBytes_).ends_with(kTail));
    ASSERT_GT(WordCount(), 0u);
    EXPECT_EQ(definitions_[0], "[Cont]");
    EXPECT_EQ(definitions_.size(), WordCount() + 2);
    EXPECT_EQ(definitions_[definitions_.size() - 1], std::string_view("\0\0\0", 3));
}

TEST_F(DefinitionsFormat, EveryLineIsNumberedAndHoldsAKnownCodeAndAText) {
    std::set<std::string> codes;
    for (const PartOfSpeech& part : PartsOfSpeech())
        codes.insert(std::string(part.code));
    int failures = 0;
    for (std::size_t k = 1; k <= WordCount() && failures < kMaxReportedLines; ++k) {
        std::string_view code;
        std::string_view text;
        const bool ok = Split(k, code, text) && codes.contains(Cp1252ToUtf8(code)) &&
                        !text.empty() &&
                        text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
        if (!ok) {
            ADD_FAILURE() << "line " << k << ": " << Cp1252ToUtf8(definitions_[k]);
            ++failures;
        }
    }
}

TEST_F(DefinitionsFormat, EveryShortReferenceNamesAWordWhoseTextIsNoReference) {
    const std::regex reference("Voir ([A-Z]+)\\.");
    int failures = 0;
    int references = 0;
    for (std::size_t k = 1; k <= WordCount() && failures < kMaxReportedLines; ++k) {
        std::string_view code;
        std::string_view text;
        if (!Split(k, code, text) || !IsShortReference(text)) continue;
        ++references;
        std::cmatch match;
        std::string_view targetCode;
        std::string_view targetText;
        bool ended = false;
        if (std::regex_match(text.begin(), text.end(), match, reference)) {
            const auto target = lineOf_.find(std::string_view(match[1].first, match[1].length()));
            ended = target != lineOf_.end() && Split(target->second, targetCode, targetText) &&
                    !IsShortReference(targetText);
        }
        if (!ended) {
            ADD_FAILURE() << "line " << k << " (" << words_[k - 1] << "): " << Cp1252ToUtf8(text);
            ++failures;
        }
    }
    EXPECT_GT(references, 0);
}

// The look-up itself on the shipped data: the first word, the last word, whose text refers to
// the word before it, and a reference to a lemma.
TEST_F(DefinitionsFormat, TheLookUpCompletesReferencesOfTheShippedData) {
    ProgramState& state = State();
    state.ListeMots = TextLines::View(wordBytes_);
    state.LignesDef = TextLines::View(definitionBytes_);
    state.MaxMots = static_cast<std::int32_t>(WordCount()) - 1;

    class Labels : public DefinitionLabels {
    public:
        void LblDef(const std::string& caption) override { def = caption; }
        void LblResult(const std::string&) override {}
        void LblNumLigne(const std::string&) override {}
        void ShowCmdVerifInternet() override {}
        bool LookUpPanelVisible() const override { return false; }
        std::string def;
    } labels;

    std::string_view code;
    std::string_view zythum;
    ASSERT_EQ(words_[WordCount() - 2], "ZYTHUM");
    ASSERT_TRUE(Split(WordCount() - 1, code, zythum));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ZYTHUMS", "Voir ZYTHUM. " + Cp1252ToUtf8(zythum)},
        {"CHEVAUX", "Voir CHEVAL. Animal domestique"},
        {"AIMERAIS", "Voir AIMER. Avoir un sentiment"},
    };
    for (const auto& [word, begins] : cases) {
        state.MotDef = word;
        ShowRecordDefinition(state, labels);
        EXPECT_TRUE(state.TexteDef.starts_with(begins)) << word << ": " << state.TexteDef;
        EXPECT_TRUE(labels.def.starts_with(word + ": ")) << word;
    }
    state.MotDef = std::string(words_[0]);
    ShowRecordDefinition(state, labels);
    EXPECT_FALSE(state.TexteDef.empty());
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
