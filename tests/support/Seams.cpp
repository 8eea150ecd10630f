/*
 * Implements the test seams: a message service that records each box and answers it from a queue,
 * resources kept in a map keyed by type and number, and a fixture that resets the program state
 * and installs these seams before each test and removes them after it. Helpers read files of the
 * source tree and build word-list resources.
 */
#include "support/Seams.h"

#include "common/EndProgram.h"
#include "common/ProgramState.h"

#include <algorithm>
#include <fstream>
#include <sstream>

std::int16_t ScriptedMessages::Show(const std::string& text, int code, const std::string& title) {
    shown.push_back({text, code, title});
    if (whileOpen) {
        // push_back on `shown` can reallocate the vector, so a reference to back() could dangle
        // once whileOpen shows a box of its own.
        const Box box = shown.back(); // another box may be shown meanwhile
        whileOpen(box);
    }
    // A box with no answer left must be OK-only; an unscripted question fails the test but still
    // gets kAnswerOk, so the program under test goes on.
    if (answers.empty()) {
        EXPECT_EQ(DescribeBox(code).buttons, BoxStyle::Buttons::Ok)
            << "unscripted question: " << text;
        return kAnswerOk;
    }
    const std::int16_t answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string_view> MemoryResources::Find(std::string_view type, int number) {
    const auto found = data_.find({std::string(type), number});
    if (found == data_.end()) return std::nullopt;
    // The view points into the map's own string, so it holds only until Add replaces that entry.
    return std::string_view(found->second);
}

void MemoryResources::Add(const std::string& type, int number, std::string bytes) {
    data_[{type, number}] = std::move(bytes);
}

void SeamsTest::SetUp() {
    State() = ProgramState{};
    State().SautLigne = "\r\n";
    State().TitreJeu = "Tavelune";
    SetMessageService(&messages);
    SetResourceProvider(&resources);
    SetEndProgramHook(ThrowingEndHook(endCalls));
}

void SeamsTest::TearDown() {
    SetMessageService(nullptr);
    SetResourceProvider(nullptr);
    SetEndProgramHook({});
    State() = ProgramState{};
}

std::string ReadSourceFile(const std::string& relativePath) {
    std::ifstream in(std::string(TAVELUNE_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string WordListResource(const std::vector<std::string>& words) {
    std::string bytes;
    for (const std::string& word : words)
        bytes += word + "\r\n";
    return bytes + '\0';
}

bool ScriptedMessages::ReportShown(int number) const {
    const std::string head = "Erreur interne " + std::to_string(number) + " - ";
    // rfind from position 0 matches only at the start, so this is a prefix test.
    return std::any_of(shown.begin(), shown.end(),
                       [&](const Box& box) { return box.text.rfind(head, 0) == 0; });
}
