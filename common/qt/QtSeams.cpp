#include "common/qt/QtSeams.h"

#include "common/EndProgram.h"
#include "common/Events.h"
#include "common/MessageBox.h"
#include "common/qt/QtMessageService.h"
#include "common/qt/QtResources.h"

#include <QApplication>

void InstallQtSeams() {
    static QtMessageService messages;
    static QtResources resources;
    // The program ends through EndProgram alone, never when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    SetMessageService(&messages);
    SetResourceProvider(&resources);
    SetEventsHook([] { QCoreApplication::processEvents(); });
    SetEndProgramHook({});
}
