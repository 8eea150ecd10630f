/*
 * Connects the core's service seams to Qt implementations at startup. The services are
 * function-local statics, so the pointers handed out stay valid until exit, and a second call
 * installs the same objects again.
 */
#include "common/qt/QtSeams.h"

#include "common/EndProgram.h"
#include "common/Events.h"
#include "common/MessageBox.h"
#include "common/Scheduler.h"
#include "common/Sounds.h"
#include "common/qt/QtMessageService.h"
#include "common/qt/QtResources.h"
#include "common/qt/QtScheduler.h"
#include "common/qt/QtSoundPlayer.h"

#include <QApplication>

void InstallQtSeams() {
    static QtMessageService messages;
    static QtResources resources;
    static QtScheduler scheduler;
    static QtSoundPlayer sounds;
    // The program ends through EndProgram alone, never when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    SetMessageService(&messages);
    SetResourceProvider(&resources);
    SetScheduler(&scheduler);
    SetSoundPlayer(&sounds);
    // Letting events run means one pass over Qt's pending event queue.
    SetEventsHook([] { QCoreApplication::processEvents(); });
    SetEndProgramHook({});
}
