/*
 * Routes every message box through one replaceable service, decodes a box code into its buttons,
 * icon and default button, and records each answer in the shared program state. While no window
 * service is installed, a console fallback prints the text and answers with the default button.
 */
#include "common/MessageBox.h"

#include "common/ProgramState.h"

#include <iostream>

namespace {

// The parts of a box code.
constexpr int kButtonsPart = 0x7;
// The icon and default parts are compared whole after masking, so only the exact constant values
// select an icon or the No default.
constexpr int kIconPart = 0x70;
constexpr int kDefaultPart = 0x300;

// Without a window system the text goes to the console and the default button answers.
class ConsoleMessages : public MessageService {
public:
    // Answers as the default button would: OK for an OK box, No for a Yes/No box coded with
    // kBoxNoByDefault, otherwise Yes.
    std::int16_t Show(const std::string& text, int code, const std::string& title) override {
        std::cerr << title << ": " << text << '\n';
        const BoxStyle style = DescribeBox(code);
        if (style.buttons == BoxStyle::Buttons::Ok) return kAnswerOk;
        return style.secondIsDefault ? kAnswerNo : kAnswerYes;
    }
};

ConsoleMessages console;
MessageService* current = &console;

} // namespace

// Example: kBoxYesNo + kBoxQuestion + kBoxNoByDefault = 292 masks to 4, 32 and 256, giving Yes/No
// buttons, the Question icon and No as the default. Any other buttons value reads as OK, and any
// other icon value as no icon.
BoxStyle DescribeBox(int code) {
    BoxStyle style;
    style.buttons =
        (code & kButtonsPart) == kBoxYesNo ? BoxStyle::Buttons::YesNo : BoxStyle::Buttons::Ok;
    switch (code & kIconPart) {
    case kBoxCritical:
        style.icon = BoxStyle::Icon::Critical;
        break;
    case kBoxQuestion:
        style.icon = BoxStyle::Icon::Question;
        break;
    case kBoxExclamation:
        style.icon = BoxStyle::Icon::Exclamation;
        break;
    case kBoxInformation:
        style.icon = BoxStyle::Icon::Information;
        break;
    default:
        style.icon = BoxStyle::Icon::None;
        break;
    }
    // The default part only counts on a Yes/No box; on an OK box it is ignored.
    style.secondIsDefault =
        style.buttons == BoxStyle::Buttons::YesNo && (code & kDefaultPart) == kBoxNoByDefault;
    return style;
}

void SetMessageService(MessageService* service) {
    // A null argument falls back to the console, so current is never null when MsgBox calls
    // through it.
    current = service ? service : &console;
}

std::int16_t MsgBox(const std::string& text, int code, const std::string& title) {
    const std::int16_t answer = current->Show(text, code, title);
    // Stored before returning, so code that later reads State().Reponse sees this box's answer.
    State().Reponse = answer;
    return answer;
}

std::int16_t MsgBox(int code) {
    return MsgBox(State().Message, code, State().TitreJeu);
}
