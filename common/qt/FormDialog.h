#pragma once

#include <QDialog>
#include <functional>

// The top-level widget of a window. Qt's own ways out do not fit the program's windows: Escape
// hides a dialog without its unload step, and the window system's close would close it. Both
// go to the window instead, and do nothing unless the window says what they do.
class FormDialog : public QDialog {
public:
    explicit FormDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    std::function<void()> onEscape; // the Escape key
    std::function<void()> onClose;  // the window system's close command

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};
