#include "common/qt/FormDialog.h"

#include <QCloseEvent>

FormDialog::FormDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void FormDialog::reject() {
    if (onEscape) onEscape();
}

void FormDialog::closeEvent(QCloseEvent* event) {
    // The window goes away only through its own unload, never by this event.
    event->ignore();
    if (onClose) onClose();
}
