/*
 * Builds a window's default button, named after its caption.
 */
#include "common/qt/OffAreaButton.h"

#include <QDialog>
#include <QPushButton>

QPushButton* AddOffAreaButton(QDialog* window, const QString& name) {
    auto* button = new QPushButton(name, window);
    button->setObjectName(name);
    // The button stays shown but lies far outside the window.
    button->setGeometry(-1000, -1000, 20, 20);
    button->setDefault(true);
    return button;
}
