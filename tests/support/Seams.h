#pragma once

#include "common/Clock.h"
#include "common/MessageBox.h"
#include "common/Resources.h"
#include "support/ProgramEnd.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// Records every box and answers from a script (OK boxes answer 1 unless scripted).
class ScriptedMessages : public MessageService {
public:
    struct Box {
        std::string text;
        int code;
        std::string title;
    };
    std::int16_t Show(const std::string& text, int code, const std::string& title) override;
    // Whether the error report of `number` ("Erreur interne N - ...") was shown.
    bool ReportShown(int number) const;

    std::vector<Box> shown;
    std::deque<std::int16_t> answers;
    // Runs while each box is open, as the program's timers would (e.g. advances virtual time).
    std::function<void(const Box&)> whileOpen;
};

// Resources held in memory.
class MemoryResources : public ResourceProvider {
public:
    std::optional<std::string_view> Find(std::string_view type, int number) override;
    void Add(const std::string& type, int number, std::string bytes);

private:
    std::map<std::pair<std::string, int>, std::string> data_;
};

// A clock that moves only when told.
class ManualClock : public Clock {
public:
    std::int64_t NowMs() override { return now; }
    std::int64_t now = 1000;
};

// Gives each test a fresh program state with the usual constants and scripted seams, and
// puts the real seams back afterwards.
class SeamsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedMessages messages;
    MemoryResources resources;
    int endCalls = 0;
};

// The bytes of a file of the source tree.
std::string ReadSourceFile(const std::string& relativePath);
// A word list in the resource format: each word followed by CR LF, then one NUL.
std::string WordListResource(const std::vector<std::string>& words);
