/*
 * Builds the text and box kind of a numbered internal error report, shows the report through
 * MsgBox with its text in State().Message, and ends the program for report 101.
 */
#include "common/ErrorReport.h"

#include "common/EndProgram.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"

namespace {
constexpr const char* kSixSpaces = "      ";
}

std::string InternalErrorText(int number, const Failure& failure) {
    const std::string& br = State().SautLigne;
    // Report 101 ignores the failure: its text has no code and no description.
    if (number == 101) return "Erreur interne 101." + br + "Impossible de continuer      ";
    std::string text =
        "Erreur interne " + std::to_string(number) + " - " + std::to_string(failure.Code());
    switch (number) {
    case 102:
    case 116:
        return text + br + failure.Description() + "." + kSixSpaces;
    case 114:
    case 128:
        return text + kSixSpaces + br + failure.Description() + kSixSpaces;
    default:
        return text + br + failure.Description();
    }
}

int InternalErrorBoxCode(int number) {
    switch (number) {
    case 102:
        return kBoxInformation;
    case 116:
        return kBoxCritical;
    default:
        return kBoxOk;
    }
}

void ReportInternalError(int number, const Failure& failure) {
    // Failures of type SettingsNotKept are dropped without any box or message.
    if (dynamic_cast<const SettingsNotKept*>(&failure)) return;
    State().Message = InternalErrorText(number, failure);
    MsgBox(InternalErrorBoxCode(number));
    if (number == 101) EndProgram();
}

void ReportStackFailure() {
    ReportInternalError(101, Failure::IndexOutOfRange());
    // Whatever report 101 does, the program still ends here.
    EndProgram();
}
