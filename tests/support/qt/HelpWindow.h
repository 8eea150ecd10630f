#pragma once

#include "startup/StartupWindows.h"
#include "support/Seams.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <string>

// The help and licence texts shipped with the program, as the program embeds them.
inline void AddHelpResources(MemoryResources& resources) {
    resources.Add("AIDE", 1, ReadSourceFile("resources/help/aide.html"));
    resources.Add("LICENCE", 1, ReadSourceFile("resources/LICENSE-MPL-2.0.txt"));
}

// The line of the help at the top of its window; empty while the help is not shown.
inline std::string HelpLineShown() {
    const FrmAide& help = Windows().FrmAide;
    if (!help.Loaded() || !help.Widget()->isVisible()) return {};
    const QTextBrowser* text = help.Ui()->TxtAide;
    return text->cursorForPosition(QPoint(2, 2)).block().text().toStdString();
}
