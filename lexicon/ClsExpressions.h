#pragma once

#include "lexicon/ClsEtager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ClsDico;

// What the anagram search asks the player when it finds very many results; the word finder
// answers with boxes.
class SearchQuestions {
public:
    virtual ~SearchQuestions() = default;
    // Whether to keep all `count` results, more than the question threshold; false keeps the
    // first ones found.
    virtual bool KeepAll(std::int32_t count) = 0;
    // Tells the player that `count` results are too many to sort.
    virtual void TooManyToSort(std::int32_t count) = 0;
};

// A word-search object bound to the one dictionary: checks words, lists the words that a
// set of letters makes (anagram search) or that fit a board pattern with a rack (pattern
// search), and keeps the results of its last search, read one by one with GetMot.
//
// A result is the word in upper case, followed by " (", the letters played by jokers in the
// order of their positions in the word, and ")" when jokers were used: "ZOO (O)".
//
// The order in which the searches find their results is part of their contract: it decides
// which results survive the 6,000 cut and the storage order of the computer's moves. At
// each letter of the word being built, the letters are tried in their order in the letter
// string, jokers last trying "A" to "Z", each letter once whether from a tile or a joker; a
// word is found before the longer words that continue it.
class ClsExpressions {
public:
    // Above this many results the anagram search asks whether to keep them all.
    static constexpr std::int32_t kQuestionThreshold = 6000;
    // Above this many results the results are not sorted.
    static constexpr std::int32_t kSortLimit = 10000;
    static constexpr std::int32_t kStackPlaces = 50;

    ClsExpressions();

    // Binds the object to the dictionary; every other operation needs it (unbound, the
    // searches find nothing and no word is a word).
    void SubDico(std::shared_ptr<const ClsDico> dico);

    // Whether `word` is a dictionary word, in either case; a word holding anything other than
    // letters is not. `node` 0 starts the walk at the first letter and is set to its node;
    // otherwise it is the node already reached by the first letter. On return it holds the
    // last node reached.
    bool SubWordIsTrue(std::string_view word, std::int32_t& node) const;
    bool SubWordIsTrue(std::string_view word) const;

    // Whom the anagram search asks about many results (not owned). Without anyone (the
    // default) it keeps them all without a word, as a search made for the computer must.
    void SetQuestions(SearchQuestions* questions) { questions_ = questions; }
    SearchQuestions* Questions() const { return questions_; }

    // Every word that some of `letters` make, each used once, "?" standing for any letter;
    // the results are sorted in byte order. Above 6,000 results the player is asked whether
    // to go on (No keeps the first 6,000 found); above 10,000 they are told twice that there
    // are too many. Above 10,000 the results stay in the order found, also without
    // questions. Characters other than letters and "?" are ignored. The "?" of `letters` are
    // moved to its end. Returns the count.
    std::int32_t SubCombinaisons(std::string& letters);

    // Every word that starts on the first square of `pattern` ("*" a free square, a letter a
    // board letter), takes the board letter on every such square it covers, fills each free
    // square it covers with one of `letters` ("?" a joker) and has at least `minLen`
    // letters. A word may be given without the board letters that end it (then the letters
    // are used up and the word goes on with all the pattern's letters that follow), or
    // directly before board letters: the caller completes each result with the board
    // letters that follow it and checks the whole word. The results are not sorted. The "?"
    // of `letters` are moved to its end. Returns the count.
    std::int32_t SubSuivant(std::string_view pattern, std::string& letters, std::int16_t minLen);

    // Result i of the last search, 1 to the count; "" out of that range.
    const std::string& GetMot(std::int32_t i) const;
    // The number of results of the last search.
    std::int32_t SubEntierMot() const { return count_; }

    // The node stack of the pattern search, empty between searches.
    const ClsEtager& Stack() const { return stack_; }

private:
    void StartSearch(std::string& letters);
    void SubAddResult();
    void SubAnagramNode(std::int32_t node);
    void SubPatternNode(std::int32_t node);
    bool RackUsedUpMakesWord(std::int32_t node) const;
    // Whether n results are too many to sort; the player is then told so, when there is
    // someone to ask.
    bool TooManyToSort(std::int32_t n);
    void SubRange(std::int32_t n);
    std::size_t Least() const { return minLen_ > 0 ? static_cast<std::size_t>(minLen_) : 0; }

    std::shared_ptr<const ClsDico> refDico_;
    const ClsDico* dico_ = nullptr;
    SearchQuestions* questions_ = nullptr;

    // The results, from index 1; the buffer is reused by every search.
    std::vector<std::string> results_ = std::vector<std::string>(1);
    std::int32_t nextResult_ = 1;
    std::int32_t count_ = 0;

    // The walk: the word built so far and the letters of it that jokers play.
    std::string prefix_;
    std::string jokers_;
    // The search's letters in upper case with the jokers last, which of them are placed on
    // the path being explored, and how many are left.
    std::string letters_;
    std::vector<std::uint8_t> placed_;
    std::size_t left_ = 0;
    // The pattern search's pattern in upper case and least word length.
    std::string pattern_;
    std::int16_t minLen_ = 0;

    ClsEtager stack_;
};
