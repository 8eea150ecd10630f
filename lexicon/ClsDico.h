#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the dictionary load shows of its progress; the loading window implements it.
class DicoProgress {
public:
    virtual ~DicoProgress() = default;
    virtual void LblInfo2(const std::string& caption) = 0;
    virtual void LblCharge(const std::string& caption) = 0;
};

// The progress caption at element j of n: "1 %" early on, then the percentage less six on
// at least two digits ("03 %"); nothing for j = 0 or j not a multiple of 10,000.
std::string DicoProgressCaption(std::int64_t j, std::int64_t n);

// The points of the letters "A" to "Z" in the word list's game.
inline constexpr std::array<int, 26> kLetterValues = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8,  10, 1,  2,
                                                      1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};
// The make-up of the game's bag: per letter its count on two digits then the letter, "?" the
// jokers.
inline constexpr const char* kDistribution =
    "09A02B02C03D15E02F02G02H08I01J01K05L03M06N06O02P01Q06R06S06T06U02V01W01X01Y01Z02?";

// The game's one dictionary: a letter trie built from the word-list resource. Node 0 is the
// root, nodes 1..26 the first letters, further nodes numbered in order of creation, one per
// prefix of two letters or more. A word's end mark sits on the edge (node, letter).
//
// The nodes live in a compact table: per node a mask of its letters and the place of its
// first edge; per edge the node reached and the end mark. A letter's edge is found by
// counting the mask's bits below it.
class ClsDico {
public:
    // Letters are numbered from 1 ("A") to 26 ("Z").
    static constexpr int kLetters = 26;

    explicit ClsDico(DicoProgress* progress = nullptr) : progress_(progress) {}

    // Loads the resource "DICTIONNAIRE2A12" 102. Returns true, also when an insertion failed
    // (then AbortLoad is set, the words after the failure stay out, and the failure is
    // reported in a box when the load was told to).
    bool DictionaryOrg();
    // Whether a failed insertion is reported (off by default: only a diagnosing player sees it).
    void SetReportsFailures(bool reports) { reportsFailures_ = reports; }

    // The index of the list's last word, its number of lines less 2; -1 before a load.
    std::int32_t LastIndex() const { return lastIndex_; }
    // The list's line at LastIndex(); "" before a load.
    const std::string& LastWord() const { return lastWord_; }

    // The node reached from `node` by `letter`, 0 when there is none (also for a node or a
    // letter outside the table).
    std::int32_t FindNode(std::int32_t node, std::int16_t letter) const;
    // Whether a word ends by taking `letter` from `node`.
    bool IsWordInNode(std::int32_t node, std::int16_t letter) const;

    // The move search steps through the trie millions of times a second: these read the
    // table in place, without the checks of FindNode, for nodes that the trie itself gave
    // (kRoot included) and letters 1..26.
    static constexpr std::int32_t kRoot = 0;
    struct Step {
        std::int32_t node; // the node reached, 0 when there is none
        bool word;         // a word ends on the way there
    };
    // The letters that lead somewhere from `node`: bit k for letter k.
    std::uint32_t LetterMask(std::int32_t node) const {
        return nodes_[static_cast<std::size_t>(node)].letters;
    }
    // The step from `node` by a letter of its LetterMask.
    Step StepOn(std::int32_t node, int letter) const {
        const Node& record = nodes_[static_cast<std::size_t>(node)];
        const std::uint32_t below = record.letters & ((1u << letter) - 1);
        const std::uint32_t edge = edges_[record.firstEdge + std::popcount(below)];
        return {static_cast<std::int32_t>(edge & ~kEndMark), (edge & kEndMark) != 0};
    }
    // The step from `node` by any letter: node 0 when the letter leads nowhere.
    Step Follow(std::int32_t node, int letter) const {
        if (!(LetterMask(node) & (1u << letter))) return {0, false};
        return StepOn(node, letter);
    }

    bool AbortLoad = false;
    std::int32_t NextFree = 0;

    // Forces the size of the node table instead of sizing it from the list (tests).
    void SetTableSize(std::int32_t entries) { forcedTableSize_ = entries; }
    std::int32_t TableSize() const { return tableSize_; }
    // Bytes held by the loaded trie.
    std::size_t MemoryBytes() const;

private:
    struct Node {
        std::uint32_t letters = 0;   // bit k set when letter k leads somewhere
        std::uint32_t firstEdge = 0; // index of the edge of the lowest such letter
    };
    static constexpr std::uint32_t kEndMark = 0x80000000u;

    class Builder;

    bool InTable(std::int32_t node, std::int16_t letter) const;

    DicoProgress* progress_;
    bool reportsFailures_ = false;
    std::int32_t lastIndex_ = -1;
    std::string lastWord_;
    std::int32_t forcedTableSize_ = 0;
    std::int32_t tableSize_ = 0;
    // Before a load, a root that leads nowhere, so that walks need no check.
    std::vector<Node> nodes_{Node{}};
    std::vector<std::uint32_t> edges_; // node reached, with kEndMark when a word ends there
};
