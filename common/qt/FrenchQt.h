#pragma once

// Makes Qt speak French whatever the desktop's language: its own texts (the standard buttons of
// the message boxes, the context menu of the text boxes) from Qt's French translation, and French
// number and date formats. Call it once the application object exists. False when that
// translation is not installed: Qt's texts then stay in English.
bool InstallFrenchQt();
