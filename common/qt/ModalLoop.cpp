/*
 * Runs a dialog through a replaceable runner kept in one static; while it is empty, the dialog's
 * own exec loop runs.
 */
#include "common/qt/ModalLoop.h"

#include <QDialog>
#include <utility>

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

std::function<void(QDialog&)> SetModalRunner(std::function<void(QDialog&)> runner) {
    // Hands back the old runner so that a caller can put it back later.
    return std::exchange(Runner(), std::move(runner));
}
