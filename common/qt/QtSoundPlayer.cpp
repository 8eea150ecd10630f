#include "common/qt/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

void QtSoundPlayer::Play(int n) {
    if (n < 1 || n > 6 || QMediaDevices::audioOutputs().isEmpty()) return;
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
