#pragma once

#include "Trace.h"
#include "Violations.h"
#include "common/MessageBox.h"
#include "common/VirtualTime.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// The game's boxes as the player's robot answers them: the answers are decided before the click
// that opens them, and each box stays open a while, time running meanwhile as when a person
// reads. Only one player action runs at a time, so a box opening while another is open is a
// fault: a second action started inside the first.
class BoxAnswers : public MessageService {
public:
    BoxAnswers(VirtualTime& clock, Violations& violations)
        : clock_(clock), violations_(violations) {}

    // The answer to the next Yes/No question; it goes back to Yes once used.
    bool yes = true;
    // The joker prompts' answers in order: a letter, or "Nul" for none. An unplanned prompt
    // gets "E".
    std::deque<std::string> jokers;
    // The tiles to mark in the next exchange dialog; none cancels it.
    std::vector<int> exchange;
    // How long each box stays open, in milliseconds.
    std::function<std::int64_t()> holdMs = [] { return 0; };

    // A box opens and closes.
    void Opened(const std::string& what) {
        Trace("box: " + what);
        if (!open_.empty())
            violations_.Add("box \"" + what + "\" opened inside box \"" + open_.back() + "\"");
        open_.push_back(what);
    }
    void Closed() { open_.pop_back(); }

    // Holds a box open for its time; stops as soon as `closes` holds. True when it did.
    bool Hold(const std::function<bool()>& closes = {}) {
        if (closes && closes()) return true;
        return clock_.Advance(holdMs(), closes);
    }

    std::string NextJoker() {
        if (jokers.empty()) return "E";
        std::string letter = jokers.front();
        jokers.pop_front();
        return letter;
    }

    bool TakeYes() {
        const bool answer = yes;
        yes = true;
        return answer;
    }

    std::int16_t Show(const std::string& text, int code, const std::string&) override {
        Opened(text);
        Hold();
        Closed();
        if (DescribeBox(code).buttons == BoxStyle::Buttons::Ok) return kAnswerOk;
        return TakeYes() ? kAnswerYes : kAnswerNo;
    }

private:
    VirtualTime& clock_;
    Violations& violations_;
    std::vector<std::string> open_;
};
