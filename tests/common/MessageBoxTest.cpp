/*
 * Checks how the program's numeric box codes map to buttons, icon and default button, and that the
 * named constants add up to those codes. It then checks that MsgBox shows either the composed
 * State().Message or a text and title of its own, returns the answer and stores it in Reponse.
 * Optional messages show only when the setting reads exactly Oui.
 */
#include "common/MessageBox.h"

#include "common/ProgramState.h"
#include "support/Seams.h"

namespace {

using Buttons = BoxStyle::Buttons;
using Icon = BoxStyle::Icon;

TEST(DescribeBox, EveryCodeOfTheProgram) {
    struct Case {
        int code;
        Buttons buttons;
        Icon icon;
        bool secondIsDefault;
    };
    // Codes are sums: 68 is Yes/No 4 plus Information 64, and 260 is Yes/No 4 plus 256, which
    // makes the second button, No, the default.
    const Case cases[] = {
        {0, Buttons::Ok, Icon::None, false},         {4, Buttons::YesNo, Icon::None, false},
        {16, Buttons::Ok, Icon::Critical, false},    {36, Buttons::YesNo, Icon::Question, false},
        {64, Buttons::Ok, Icon::Information, false}, {68, Buttons::YesNo, Icon::Information, false},
        {260, Buttons::YesNo, Icon::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const BoxStyle style = DescribeBox(c.code);
        EXPECT_EQ(style.buttons, c.buttons);
        EXPECT_EQ(style.icon, c.icon);
        EXPECT_EQ(style.secondIsDefault, c.secondIsDefault);
    }
}

// The names add up to the codes the boxes have always been given.
TEST(DescribeBox, TheNamedPartsMakeTheProgramsCodes) {
    const std::pair<int, int> cases[] = {
        {kBoxOk, 0},
        {kBoxYesNo, 4},
        {kBoxCritical, 16},
        {kBoxYesNo + kBoxQuestion, 36},
        {kBoxInformation, 64},
        {kBoxYesNo + kBoxInformation, 68},
        {kBoxYesNo + kBoxNoByDefault, 260},
    };
    for (const auto& [named, code] : cases)
        EXPECT_EQ(named, code);
}

class MsgBoxTest : public SeamsTest {};

TEST_F(MsgBoxTest, ShowsTheComposedMessageAndKeepsTheAnswer) {
    ProgramState& s = State();
    s.Message = "Première ligne";
    s.Message += s.SautLigne + s.SautLigne + "Troisième   ";
    // The recorded box answers No once, and that answer must come back both as the result and in
    // Reponse.
    messages.answers = {kAnswerNo};
    EXPECT_EQ(MsgBox(260), kAnswerNo);
    EXPECT_EQ(s.Reponse, kAnswerNo);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Première ligne\r\n\r\nTroisième   ");
    EXPECT_EQ(messages.shown[0].title, "Tavelune");

    // This form shows its own text and title instead of State().Message; an OK-only box, 64,
    // answers Ok.
    EXPECT_EQ(MsgBox("Table vide", 64, "Jeu de carrelix"), kAnswerOk);
    EXPECT_EQ(s.Reponse, kAnswerOk);
    EXPECT_EQ(messages.shown[1].title, "Jeu de carrelix");
}

TEST(OptionalMessages, OnlyExactOuiShowsThem) {
    ProgramState s;
    for (const char* value : {"oui", "OUI", "Oui ", "", "Non"}) {
        s.AffichMessage = value;
        EXPECT_FALSE(s.OptionalMessagesShown()) << value;
    }
    s.AffichMessage = "Oui";
    EXPECT_TRUE(s.OptionalMessagesShown());
}

} // namespace
