// The committed word list is read byte for byte by the lexicon loader, so its layout is pinned
// here: one word of 2 to 12 letters A..Z a line, strictly increasing in byte order, CR LF after
// every word including the last, then exactly one NUL.

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>

namespace {

const std::string kWordListPath =
    std::string(TAVELUNE_SOURCE_DIR) + "/resources/DICTIONNAIRE2A12.txt";

constexpr std::string_view kEndOfLine = "\r\n";
constexpr std::string_view kTail{"\r\n\0", 3};
constexpr std::size_t kMinLetters = 2;
constexpr std::size_t kMaxLetters = 12;
constexpr int kMaxReportedLines = 10; // enough to see a pattern without flooding the log

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The word as shown in a failure message, control characters spelt out.
std::string printable(std::string_view word) {
    std::string out;
    for (char c : word) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\0')
            out += "\\0";
        else
            out += c;
    }
    return out;
}

// Why a line is not a valid entry after `previous`, or an empty string when it is.
std::string lineProblem(std::string_view word, std::string_view previous) {
    if (word.find_first_of("\r\n") != std::string_view::npos) return "bare CR or LF";
    if (word.size() < kMinLetters || word.size() > kMaxLetters) return "not 2 to 12 letters";
    for (char c : word) {
        if (c < 'A' || c > 'Z') return "character outside A..Z";
    }
    if (!previous.empty() && !(previous < word))
        return "not after \"" + printable(previous) + "\" in byte order (unsorted or duplicate)";
    return {};
}

class WordListFormat : public testing::Test {
protected:
    static void SetUpTestSuite() { bytes_ = readBytes(kWordListPath); }
    static std::string bytes_;
};

std::string WordListFormat::bytes_;

TEST_F(WordListFormat, IsNotEmpty) {
    ASSERT_FALSE(bytes_.empty()) << "missing or empty: " << kWordListPath;
}

TEST_F(WordListFormat, EndsWithCrLfThenOneNul) {
    ASSERT_TRUE(std::string_view(bytes_).ends_with(kTail))
        << kWordListPath << " must end with CR LF followed by exactly one NUL byte";
}

TEST_F(WordListFormat, EveryLineIsAWordInStrictByteOrder) {
    const std::string_view all(bytes_);
    ASSERT_TRUE(all.ends_with(kTail)) << "bad end of file, see EndsWithCrLfThenOneNul";
    const std::string_view body = all.substr(0, all.size() - 1); // CR LF-terminated lines

    int lineNumber = 0;
    int failures = 0;
    std::string_view previous;
    for (std::size_t start = 0; start < body.size() && failures < kMaxReportedLines;) {
        const std::size_t end = body.find(kEndOfLine, start);
        const std::string_view word = body.substr(start, end - start);
        ++lineNumber;
        if (const std::string problem = lineProblem(word, previous); !problem.empty()) {
            ADD_FAILURE() << "line " << lineNumber << " \"" << printable(word) << "\": " << problem;
            ++failures;
        }
        previous = word;
        start = end + kEndOfLine.size();
    }
    EXPECT_GT(lineNumber, 0) << "no words";
}

} // namespace
