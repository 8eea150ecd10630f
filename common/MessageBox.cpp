#include "common/MessageBox.h"

#include "common/ProgramState.h"

#include <iostream>

namespace {

// Without a window system the text goes to the console and the default button answers.
class ConsoleMessages : public MessageService {
public:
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

BoxStyle DescribeBox(int code) {
    BoxStyle style;
    style.buttons = (code & 7) == 4 ? BoxStyle::Buttons::YesNo : BoxStyle::Buttons::Ok;
    switch (code & 0x70) {
    case 16:
        style.icon = BoxStyle::Icon::Critical;
        break;
    case 32:
        style.icon = BoxStyle::Icon::Question;
        break;
    case 48:
        style.icon = BoxStyle::Icon::Exclamation;
        break;
    case 64:
        style.icon = BoxStyle::Icon::Information;
        break;
    default:
        style.icon = BoxStyle::Icon::None;
        break;
    }
    style.secondIsDefault = style.buttons == BoxStyle::Buttons::YesNo && (code & 0x300) == 256;
    return style;
}

void SetMessageService(MessageService* service) {
    current = service ? service : &console;
}

std::int16_t MsgBox(const std::string& text, int code, const std::string& title) {
    const std::int16_t answer = current->Show(text, code, title);
    State().Reponse = answer;
    return answer;
}

std::int16_t MsgBox(int code) {
    return MsgBox(State().Message, code, State().TitreJeu);
}
