#pragma once

#include "common/qt/UnopenedNotice.h"

#include <QMessageBox>
#include <string>

// The text of the notice of an address that could not be opened; empty while none is shown.
inline std::string UnopenedNoticeText() {
    const auto* box = qobject_cast<const QMessageBox*>(UnopenedNotice());
    return box && box->isVisible() ? box->text().toStdString() : std::string();
}
