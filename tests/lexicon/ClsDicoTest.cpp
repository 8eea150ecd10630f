/*
 * Tests ClsDico, a dictionary table loaded from the DICTIONNAIRE2A12 resource. Node numbers 1 to
 * 26 stand for the first letters, and each prefix of two letters or more gets the next node in
 * order of creation. The fixture loads a word list through the resource seam, records progress
 * captions, and checks words by walking FindNode over the middle letters, then IsWordInNode for
 * the last. Further tests check the table size, the last word, the abort flag, the failure message
 * and queries outside the table.
 */
#include "lexicon/ClsDico.h"

#include "common/ProgramState.h"
#include "support/Seams.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

// Records every caption the loader shows so the tests can compare the sequences.
class RecordedProgress : public DicoProgress {
public:
    void LblInfo2(const std::string& caption) override { info.push_back(caption); }
    void LblCharge(const std::string& caption) override { charge.push_back(caption); }

    std::vector<std::string> info;
    std::vector<std::string> charge;
};

// A list of the shipped shape: a word that begins a longer one, letters that begin no word,
// a last word with a one-letter extension before it.
const std::vector<std::string> kFixture = {"AA",     "AALENIEN", "AALENIENNE", "AB",     "ABACA",
                                           "BA",     "BAC",      "CE",         "ETE",    "KIWI",
                                           "OEUVRE", "WHISKY",   "ZYTHUM",     "ZYTHUMS"};

class ClsDicoTest : public SeamsTest {
protected:
    // Adds the list as the resource the loader reads, then loads it; a failing load is reported by
    // EXPECT_TRUE but the dictionary is still returned.
    ClsDico& Load(const std::vector<std::string>& words) {
        resources.Add("DICTIONNAIRE2A12", 102, WordListResource(words));
        return LoadBytes();
    }
    ClsDico& LoadBytes() {
        EXPECT_TRUE(dico.DictionaryOrg());
        return dico;
    }

    bool IsWord(const std::string& word) const {
        if (word.size() < 2) return false;
        // Letters map to 1..26 by subtracting 64, and a first letter's node is its own number, so
        // "ABA" starts at node 1, goes to the AB node, and asks whether A ends a word there.
        std::int32_t node = word[0] - 64;
        for (std::size_t i = 1; i + 1 < word.size(); ++i) {
            node = dico.FindNode(node, static_cast<std::int16_t>(word[i] - 64));
            if (node == 0) return false;
        }
        return dico.IsWordInNode(node, static_cast<std::int16_t>(word.back() - 64));
    }

    RecordedProgress progress;
    ClsDico dico{&progress};
};

// Counts the prefixes of two letters or more, which are the nodes created beyond the 26 letter
// nodes: "AB" and "ABACA" give AB, ABA, ABAC and ABACA, 4 in all, as AB is shared.
std::size_t DistinctLongPrefixes(const std::vector<std::string>& words) {
    std::set<std::string> prefixes;
    for (const std::string& w : words)
        for (std::size_t len = 2; len <= w.size(); ++len)
            prefixes.insert(w.substr(0, len));
    return prefixes.size();
}

TEST_F(ClsDicoTest, FindsEveryWordAndNothingElse) {
    Load(kFixture);
    for (const std::string& word : kFixture)
        EXPECT_TRUE(IsWord(word)) << word;
    // Prefixes only ("AAL", "ZYTHU", "KI"), an extension not in the list ("BACS"), letters that
    // begin no word, and a single letter are all rejected.
    for (const char* other : {"AAL", "AALENIENN", "ZYTHU", "ABAC", "KI", "BACS", "ZZ", "Z"})
        EXPECT_FALSE(IsWord(other)) << other;
    // Node 0 ends no word, and letters 0 and 27 lie outside A..Z.
    for (std::int16_t k = 0; k <= 27; ++k)
        EXPECT_FALSE(dico.IsWordInNode(0, k)) << k;
    for (std::int16_t k = 1; k <= 26; ++k)
        EXPECT_EQ(dico.FindNode(0, k), k);
    // "AA", the first word, gets the first node created.
    EXPECT_EQ(dico.FindNode(1, 1), 27);
    EXPECT_TRUE(dico.IsWordInNode(1, 1));
}

TEST_F(ClsDicoTest, SizesItsTableFromTheListAndFillsIt) {
    Load(kFixture);
    // 26 letter nodes plus one per distinct prefix; the last node number is also the highest index
    // of the table.
    const auto expectedLast = static_cast<std::int32_t>(26 + DistinctLongPrefixes(kFixture));
    EXPECT_EQ(dico.NextFree, expectedLast);
    EXPECT_EQ(dico.TableSize(), expectedLast + 1);
    // The last node created is the one the final S of ZYTHUMS reaches; it leads nowhere.
    std::int32_t node = 26;
    for (char c : std::string("YTHUMS"))
        node = dico.FindNode(node, static_cast<std::int16_t>(c - 64));
    EXPECT_EQ(node, expectedLast);
    for (std::int16_t k = 1; k <= 26; ++k)
        EXPECT_EQ(dico.FindNode(node, k), 0);
    // The terminator fails to insert, silently for an ordinary player name.
    EXPECT_TRUE(dico.AbortLoad);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ClsDicoTest, KnowsItsLastWord) {
    // Before any load there is no last word.
    EXPECT_EQ(dico.LastIndex(), -1);
    EXPECT_EQ(dico.LastWord(), "");
    Load(kFixture);
    EXPECT_EQ(dico.LastIndex(), static_cast<int>(kFixture.size()) - 1);
    EXPECT_EQ(dico.LastWord(), "ZYTHUMS");
    EXPECT_EQ(progress.info, std::vector<std::string>{"Chargement des mots du dictionnaire..."});
}

// The nodes must be numbered as plain insertion letter by letter numbers them: in order of
// creation, whatever the order of the list.
TEST_F(ClsDicoTest, NumbersNodesInOrderOfCreationInAnyOrder) {
    // Random words over few letters share many prefixes.
    std::mt19937 random(7);
    // Words of 2 to 9 letters over A..E, 5000 distinct ones.
    std::set<std::string> unique;
    while (unique.size() < 5000) {
        std::string word(2 + random() % 8, 'A');
        for (char& c : word)
            c = static_cast<char>('A' + random() % 5);
        unique.insert(word);
    }
    std::vector<std::string> sorted(unique.begin(), unique.end());
    std::vector<std::string> shuffled = sorted;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    // Loading a word again must create no node and leave the numbering unchanged.
    shuffled.push_back(shuffled.front()); // a duplicate too
    for (const auto& words : {sorted, shuffled}) {
        Load(words);
        std::map<std::string, std::int32_t> expected;
        // Replays plain insertion: a prefix seen for the first time gets the next number, starting
        // at 27.
        std::int32_t next = 26;
        for (const std::string& w : words)
            for (std::size_t len = 2; len <= w.size(); ++len)
                if (expected.emplace(w.substr(0, len), next + 1).second) ++next;
        EXPECT_EQ(dico.NextFree, next);
        for (const auto& [prefix, number] : expected) {
            std::int32_t node = prefix[0] - 64;
            for (std::size_t i = 1; i < prefix.size(); ++i)
                node = dico.FindNode(node, static_cast<std::int16_t>(prefix[i] - 64));
            ASSERT_EQ(node, number) << prefix;
            // A prefix must be a word exactly when it was in the list.
            EXPECT_EQ(IsWord(prefix), unique.count(prefix) == 1) << prefix;
        }
    }
}

TEST_F(ClsDicoTest, ProgressOfAListOfTheShippedSize) {
    // 336,403 words, as many elements as the shipped list: "1 %" twice, then "03 %".
    std::vector<std::string> words;
    // i is written in base 26 over five letters, so the words run from AAAAA upward, all distinct
    // and in order.
    for (int i = 0; i < 336403; ++i) {
        std::string word = "AAAAA";
        for (int v = i, p = 4; p >= 0; --p, v /= 26)
            word[p] = static_cast<char>('A' + v % 26);
        words.push_back(word);
    }
    Load(words);
    // The captions come at regular steps of the load and are compared as the loader writes them,
    // with "1 %" twice and no "02 %".
    ASSERT_EQ(progress.charge.size(), 33u);
    EXPECT_EQ(progress.charge[0], "1 %");
    EXPECT_EQ(progress.charge[1], "1 %");
    EXPECT_EQ(progress.charge[2], "03 %");
    EXPECT_EQ(progress.charge[18], "50 %");
    EXPECT_EQ(progress.charge.back(), "92 %");
    EXPECT_EQ(std::count(progress.charge.begin(), progress.charge.end(), "02 %"), 0);
}

TEST(DicoProgressCaption, RoundsToNearestOnTwoDigits) {
    const std::int64_t n = 336404;
    EXPECT_EQ(DicoProgressCaption(20000, n), "1 %");
    EXPECT_EQ(DicoProgressCaption(30000, n), "03 %");
    EXPECT_EQ(DicoProgressCaption(180000, n), "48 %");
    EXPECT_EQ(DicoProgressCaption(190000, n), "50 %");
    EXPECT_EQ(DicoProgressCaption(10000, 10000), "94 %");
}

// The failure box appears only when the player name equals the diagnostic name, case included;
// "zuqf" against "ZuqF" stays silent.
TEST_F(ClsDicoTest, TheNamedPlayerSeesTheInsertionFailure) {
    struct Case {
        std::string player;
        std::string diagnosticName;
        bool shown;
    };
    const Case cases[] = {{"ZuqF", "ZuqF", true},
                          {"zuqf", "ZuqF", false},
                          {"ZuqF", "Autre", false},
                          {"Autre", "Autre", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player + "/" + c.diagnosticName);
        messages.shown.clear();
        State().NomJoueur = c.player;
        State().NomDiagnostic = c.diagnosticName;
        // The fresh dictionary is built without a progress sink and reads the resource added just
        // below.
        ClsDico fresh;
        fresh.SetReportsFailures(State().ReportsLoadFailures());
        resources.Add("DICTIONNAIRE2A12", 102, WordListResource(kFixture));
        fresh.DictionaryOrg();
        EXPECT_TRUE(fresh.AbortLoad);
        ASSERT_EQ(messages.shown.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(messages.shown[0].text,
                      "Erreur interne 102 - 9\r\nL'indice n'appartient pas à la sélection.      ");
            EXPECT_EQ(messages.shown[0].code, 64);
        }
    }
}

// With 40 entries the load stops at node 39, the last index; words created before that are found,
// later ones such as ZYTHUM are not.
TEST_F(ClsDicoTest, AFullTableStopsTheLoadWithoutWritingPastIt) {
    dico.SetTableSize(40);
    Load(kFixture);
    EXPECT_TRUE(dico.AbortLoad);
    EXPECT_EQ(dico.TableSize(), 40);
    EXPECT_EQ(dico.NextFree, 39);
    EXPECT_TRUE(IsWord("AA"));
    EXPECT_TRUE(IsWord("AB"));
    EXPECT_FALSE(IsWord("ZYTHUM"));
    EXPECT_FALSE(IsWord("ZYTHUMS"));
}

TEST_F(ClsDicoTest, ABadElementStopsTheLoadAndNeverMakesAFalseWord) {
    // A lower-case first letter would otherwise land below an unrelated node.
    Load({"AB", "A", "aBC", "CD"});
    EXPECT_TRUE(dico.AbortLoad);
    EXPECT_TRUE(IsWord("AB"));
    EXPECT_FALSE(IsWord("CD"));
    // No node, whichever it is, may report C as the end of a word after the bad element.
    for (std::int32_t node = 0; node <= dico.NextFree; ++node)
        EXPECT_FALSE(dico.IsWordInNode(node, 'C' - 64)) << node;
    // É is outside A..Z, so the load stops there and CD is never loaded.
    Load({"AB", "AÉ", "CD"});
    EXPECT_FALSE(IsWord("CD"));
}

// A negative node, a node past NextFree and letters outside 1..26 all give node 0 and no word; so
// does a dictionary never loaded.
TEST_F(ClsDicoTest, QuestionsOutsideTheTableAnswerNothing) {
    Load(kFixture);
    const std::pair<std::int32_t, std::int16_t> outside[] = {
        {-1, 1}, {dico.NextFree + 1, 1}, {1, 0}, {1, 27}, {1, -64}};
    for (const auto& [node, letter] : outside) {
        EXPECT_EQ(dico.FindNode(node, letter), 0) << node << "," << letter;
        EXPECT_FALSE(dico.IsWordInNode(node, letter)) << node << "," << letter;
    }
    ClsDico empty;
    EXPECT_EQ(empty.FindNode(0, 1), 0);
}

} // namespace
