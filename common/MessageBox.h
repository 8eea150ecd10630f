#pragma once

#include <cstdint>
#include <string>

// A box's code is the sum of its buttons, its icon and, for a Yes/No box, its default button:
// kBoxYesNo + kBoxQuestion asks a question with Yes as the default.
constexpr int kBoxOk = 0;
constexpr int kBoxYesNo = 4;
constexpr int kBoxCritical = 16;
constexpr int kBoxQuestion = 32;
constexpr int kBoxExclamation = 48;
constexpr int kBoxInformation = 64;
constexpr int kBoxNoByDefault = 256;

// How a message box looks for one code.
struct BoxStyle {
    enum class Buttons { Ok, YesNo };
    enum class Icon { None, Critical, Question, Exclamation, Information };
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    bool secondIsDefault = false; // No is the default button of a Yes/No box
};
BoxStyle DescribeBox(int code);

// Answers of a box.
constexpr std::int16_t kAnswerOk = 1;
constexpr std::int16_t kAnswerYes = 6;
constexpr std::int16_t kAnswerNo = 7;

// Shows a modal box and returns its answer: 1 for an OK box, 6 or 7 for a Yes/No box. The
// text keeps its CR LF line breaks.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual std::int16_t Show(const std::string& text, int code, const std::string& title) = 0;
};

// The service in use (not owned); nullptr restores the console fallback.
void SetMessageService(MessageService* service);

// Shows `State().Message` titled `State().TitreJeu`, stores the answer in `State().Reponse`
// and returns it.
std::int16_t MsgBox(int code);
// The same with a text and title of the caller's.
std::int16_t MsgBox(const std::string& text, int code, const std::string& title);
