#include "common/qt/FormWindow.h"

#include <QCoreApplication>
#include <QTimer>

FormWindow::~FormWindow() {
    // Widgets cannot outlive the application object; a window still loaded at exit is left.
    if (QCoreApplication::instance()) delete widget_.data();
}

void FormWindow::Load() {
    if (Loaded()) return;
    widget_ = BuildControls();
    FormLoad();
}

bool FormWindow::Unload() {
    if (!Loaded()) return true;
    if (!FormUnload()) return false;
    QWidget* widget = widget_;
    widget_.clear();
    for (QTimer* timer : widget->findChildren<QTimer*>())
        timer->stop();
    ForgetControls();
    widget->hide();
    widget->deleteLater();
    return true;
}

QTimer* FormWindow::AddTimer(QWidget* window, std::function<void()> handler) {
    auto* timer = new QTimer(window);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, window, std::move(handler));
    return timer;
}
