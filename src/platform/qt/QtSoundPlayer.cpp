#include "platform/qt/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// The default sound device through QSoundEffect. Each file is loaded once
// and kept, so a sound heard often starts without delay.
class EffectVoice : public IWaveVoice {
public:
    ~EffectVoice() override { qDeleteAll(m_effects); }

    bool Available() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    bool Busy() const override
    {
        if (!m_current)
            return false;
        // A sound still loading plays as soon as it is ready.
        return m_current->isPlaying() || m_current->status() == QSoundEffect::Loading;
    }

    void Start(const QString& path) override
    {
        QSoundEffect* effect = m_effects.value(path);
        if (!effect) {
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
            m_effects.insert(path, effect);
        }
        m_current = effect;
        effect->play();  // a file that cannot be read fails quietly
    }

private:
    QHash<QString, QSoundEffect*> m_effects;
    QPointer<QSoundEffect> m_current;
};

}  // namespace

QtSoundPlayer::QtSoundPlayer(IWaveVoice* voice)
    : m_ownVoice(voice ? nullptr : std::make_unique<EffectVoice>()),
      m_voice(voice ? voice : m_ownVoice.get())
{
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::PlayWave(const QString& path)
{
    if (path.isEmpty() || !m_voice->Available())
        return;
    if (m_voice->Busy()) {
        ++m_dropped;
        return;
    }
    m_voice->Start(path);
}
