#include "common/qt/ModalLoop.h"

#include <QDialog>

namespace {

std::function<void(QDialog&)>& Runner() {
    static std::function<void(QDialog&)> runner;
    return runner;
}

} // namespace

void RunModal(QDialog& dialog) {
    if (Runner()) {
        dialog.setModal(true);
        dialog.show();
        Runner()(dialog);
    } else {
        dialog.exec();
    }
}

void SetModalRunner(std::function<void(QDialog&)> runner) {
    Runner() = std::move(runner);
}
