#include "common/qt/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

namespace {

QtMessageHandler outerHandler = nullptr;
QThread* quietThread = nullptr;

// Leaves out what the asking thread is told while it looks the audio outputs up; every other
// message goes on as before.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (QThread::currentThread() == quietThread && type != QtFatalMsg) return;
    outerHandler(type, context, text);
}

// Whether the machine has an audio output. Without a sound server, the audio library says so
// on the terminal the first time it is asked; a game that stays silent then has nothing to
// tell the player there.
bool HasAudioOutput() {
    quietThread = QThread::currentThread();
    outerHandler = qInstallMessageHandler(QuietHandler);
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(outerHandler);
    quietThread = nullptr;
    return found;
}

} // namespace

void QtSoundPlayer::Play(int n) {
    if (n < 1 || n > kSoundCount || !HasAudioOutput()) return;
    QPointer<QSoundEffect>& effect = effects_[static_cast<std::size_t>(n - 1)];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl(QStringLiteral("qrc:/SONS/%1").arg(100 + n)));
    }
    if (playing_) playing_->stop();
    if (effect->status() == QSoundEffect::Error) return;
    effect->play();
    playing_ = effect;
}
