/*
 * Returns an embedded resource that must be there; a missing or empty one is reported as an
 * internal error, then EndProgram is called.
 */
#include "startup/RequiredResource.h"

#include "common/EndProgram.h"
#include "common/ErrorReport.h"
#include "common/Resources.h"

#include <string>

std::string_view RequiredResource(std::string_view type, int number) {
    const auto bytes = LoadResource(type, number);
    if (bytes && !bytes->empty()) return *bytes;
    ReportInternalError(117, Failure(326, "Ressource « " + std::string(type) + " » " +
                                              std::to_string(number) + " introuvable"));
    EndProgram();
}
