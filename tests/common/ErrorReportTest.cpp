/*
 * Checks that each internal error number gives exactly one message box with a fixed text, box code
 * and title, leaves that text and the answer 1 in the shared program state, and either ends the
 * program or not. An ending case shows up as a thrown ProgramEnded plus one end call counted by
 * the fixture, so the loop can go on to the next case. The stack failure is checked on its own and
 * shows the same text as number 101.
 */
#include "common/ErrorReport.h"

#include "common/ProgramState.h"
#include "support/Seams.h"

namespace {

// One row of the table: the error number, the failure passed with it, the exact text expected with
// its CR LF and trailing spaces, the box code, and whether the program ends.
struct ReportCase {
    int number;
    Failure failure;
    std::string text;
    int code;
    bool ends;
};

class ErrorReportTest : public SeamsTest {};

TEST_F(ErrorReportTest, EachNumberHasItsTextBoxAndOutcome) {
    const Failure mismatch = Failure::TypeMismatch();
    const Failure range = Failure::IndexOutOfRange();
    const std::vector<ReportCase> cases = {
        {101, range, "Erreur interne 101.\r\nImpossible de continuer      ", 0, true},
        {102, range, "Erreur interne 102 - 9\r\nL'indice n'appartient pas à la sélection.      ",
         64, false},
        {114, mismatch, "Erreur interne 114 - 13      \r\nIncompatibilité de type      ", 0, false},
        {116, range, "Erreur interne 116 - 9\r\nL'indice n'appartient pas à la sélection.      ",
         16, false},
        {117, mismatch, "Erreur interne 117 - 13\r\nIncompatibilité de type", 0, false},
        {128, Failure::Overflow(), "Erreur interne 128 - 6      \r\nDépassement de capacité      ",
         0, false},
        {130, Failure::SettingsWrite(),
         "Erreur interne 130 - 75\r\nErreur d'accès au fichier des réglages", 0, false},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.number);
        // The fixture is set up once for the whole loop, so the recorders are cleared for each
        // case or the size check would count earlier boxes.
        messages.shown.clear();
        endCalls = 0;
        bool ended = false;
        try {
            ReportInternalError(c.number, c.failure);
        } catch (const ProgramEnded&) {
            ended = true;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.text);
        EXPECT_EQ(messages.shown[0].code, c.code);
        EXPECT_EQ(messages.shown[0].title, "Tavelune");
        EXPECT_EQ(State().Message, c.text);
        EXPECT_EQ(State().Reponse, 1);
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(endCalls, c.ends ? 1 : 0);
    }
}

TEST_F(ErrorReportTest, StackFailureShowsItsFixedTextAndEnds) {
    EXPECT_THROW(ReportStackFailure(), ProgramEnded);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Erreur interne 101.\r\nImpossible de continuer      ");
    EXPECT_EQ(endCalls, 1);
}

} // namespace
