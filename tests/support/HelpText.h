#pragma once

#include "support/Seams.h"

#include <algorithm>
#include <string>

// The help shipped with the game, as written in its source.
inline std::string HelpPage() {
    return ReadSourceFile("resources/help/aide.html");
}

// The section of the help under the anchor `name`, up to the next section, its lines joined by
// spaces as a reader sees them; empty when there is no such section.
inline std::string HelpSection(const std::string& name) {
    const std::string help = HelpPage();
    const std::size_t from = help.find("<a name=\"" + name + "\">");
    if (from == std::string::npos) return {};
    std::string section = help.substr(from, help.find("<h2>", from) - from);
    std::replace(section.begin(), section.end(), '\n', ' ');
    return section;
}
